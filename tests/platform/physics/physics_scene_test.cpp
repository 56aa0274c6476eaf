/*
 * Runs small scenes for many frames and checks what physics makes of bodies that game code moves
 * through their transforms. Scripts do the moving and sometimes the measuring, from within the
 * frame; the test body reads the results after Frames returns. Scripts capture test locals by
 * reference, so those must outlive the last frame that runs. Speeds, sizes and frame counts are
 * chosen together, and the expected positions are worked out from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"
#include "scene/random.h"

namespace holdout::testing {
namespace {

constexpr int kLimbLayer = 10;

using PhysicsScene = PhysicsFixture;

/// Moves its node by a fixed velocity every frame, as walking code does.
Script* Walk(Node* node, Vec2 velocity) {
  // Handed back so that a test can stop the walk with SetEnabled(false).
  auto* script = node->AddComponent<Script>();
  script->update = [velocity](Script& self) {
    self.GetNode().SetPosition(self.GetNode().Position() + Vec3(velocity * Time::DeltaTime(), 0));
  };
  return script;
}

TEST_F(PhysicsScene, WalkerMovedByItsTransformCrossesFlatGroundSlopeAndLedge) {
  constexpr float kSlope = 20 * kDegToRad, kLength = 6;
  const Vec2 top(kLength * std::cos(kSlope), kLength * std::sin(kSlope));
  MakeBox("Flat", {-5, -0.5f}, {10, 1});
  // Starts halfway along the surface and goes half the thickness down its normal, so the box's top
  // face runs exactly from (0, 0) to `top`, about (5.64, 2.05). It meets the flat ground at one
  // end and the plateau at the other without a step.
  const Vec2 slopeCentre = 0.5f * top - 0.5f * Vec2(-std::sin(kSlope), std::cos(kSlope));
  MakeBox("Slope", slopeCentre, {kLength, 1}, std::nullopt, 20);
  MakeBox("Plateau", {(top.x + 9) / 2, top.y - 0.5f}, {9 - top.x, 1});
  MakeBox("Below", {15, -0.5f}, {12, 1});
  Node* walker = MakeBox("Walker", {-6, 0.2f}, {0.8f, 0.4f}, BodyType::Dynamic);
  Body(walker).SetFreezeRotation(true);
  Walk(walker, {2, 0});

  // The height of the feet against the ground below them, sampled each frame.
  std::vector<Vec2> path;
  walker->AddComponent<Script>()->update = [&](Script& self) {
    path.push_back(Vec2(self.GetNode().Position()));
  };
  // Eleven seconds at 2 units a second would take the walker from -6 to 16 if nothing held it
  // back.
  Frames(660);

  // The height at the sample nearest to x. On the slope at x = 3 the front corner is at 3.4, so
  // the centre should be near 0.364 * 3.4 + 0.2 = 1.44.
  const auto heightAt = [&](float x) {
    return std::min_element(path.begin(), path.end(),
                            [x](Vec2 a, Vec2 b) { return std::abs(a.x - x) < std::abs(b.x - x); })
        ->y;
  };
  EXPECT_NEAR(heightAt(-3), 0.2f, 0.03f);
  // On the slope the front corner of the plate rests on the surface.
  for (const float x : {1.5f, 3.0f, 4.5f})
    EXPECT_NEAR(heightAt(x), std::tan(kSlope) * (x + 0.4f) + 0.2f, 0.1f) << x;
  EXPECT_NEAR(heightAt(7.5f), top.y + 0.2f, 0.05f);
  EXPECT_NEAR(heightAt(13), 0.2f, 0.03f);  // fell off the ledge and landed
  EXPECT_GT(walker->Position().x, 13.5f) << "the slope pushes back a little, but no more";
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(PhysicsScene, OneWayPlatformLetsABodyUpFromBelowAndHoldsItOnTop) {
  for (const bool oneWay : {true, false}) {
    Reset();
    MakeBox("Floor", {0, -0.5f}, {20, 1});
    Node* platform = MakeBox("Platform", {0, 2}, {4, 0.3f});
    if (oneWay) platform->AddComponent<OneWayPlatform>();
    Node* walker = MakeBox("Walker", {0, 0.2f}, {0.8f, 0.4f}, BodyType::Dynamic);
    Body(walker).SetFreezeRotation(true);
    // Carried up as a rising carrier does: without gravity, moved by its transform.
    Body(walker).SetGravityScale(0);
    Script* lift = Walk(walker, {0, 3});
    Frames(50);  // 2.5 units up: through the platform, when it lets the body by
    // The script would otherwise go on lifting the walker by its transform while it should fall.
    // At this point an unhindered walker is at 0.2 + 2.5 = 2.7, its feet at 2.5, clear of the
    // platform's top at 2.15.
    lift->SetEnabled(false);
    Body(walker).SetGravityScale(1);
    Frames(90);
    if (oneWay)
      EXPECT_NEAR(walker->Position().y, 2.15f + 0.2f, 0.03f) << "lands on top";
    else
      EXPECT_LT(walker->Position().y, 1.85f) << "a solid platform stops it from below";
  }
}

TEST_F(PhysicsScene, RiderUnderAMovingPlatformNeitherSinksNorDrifts) {
  Node* platform = MakeBox("Platform", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
  // A child of the platform, so it is carried by its parent's transform while also being a dynamic
  // body. 0.45 is half of each height, 0.25 + 0.2, so the two just touch.
  Node* rider = MakeBox("Rider", {0, 0.45f}, {0.8f, 0.4f}, BodyType::Dynamic, 0, platform);
  Body(rider).SetFreezeRotation(true);
  float t = 0;
  platform->AddComponent<Script>()->update = [&t](Script& self) {
    t += Time::DeltaTime();
    self.GetNode().SetPosition({2 * std::sin(t), 1.5f * std::sin(1.3f * t), 0});
  };
  // Lets the rider settle before the drift is measured.
  Frames(30);
  float worst = 0;
  rider->AddComponent<Script>()->update = [&](Script& self) {
    const Vec3 local = self.GetNode().LocalPosition();
    // The largest departure so far from the starting place, in the platform's own space.
    worst = std::max({worst, std::abs(local.x), std::abs(local.y - 0.45f)});
  };
  Frames(300);
  EXPECT_LT(worst, 0.04f);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(PhysicsScene, RayHitsAnAnimatedLimbWhereItIsThisFrame) {
  struct Case {
    Vec3 scale;
    bool body;
  };
  // The second case is mirrored and doubled. Both scales have the same size along x and y, so the
  // turned limb remains a rectangle and the sums below hold.
  for (const Case& c : {Case{{1, 1, 1}, false}, Case{{-2, 2, 1}, true}}) {
    Reset();
    Node* root = MakeNode("Root", {3, 1});
    root->SetLocalScale(c.scale);
    if (c.body) root->AddComponent<Rigidbody>()->SetType(BodyType::Kinematic);
    Node* joint = MakeNode("Joint", {0, 0}, root);
    joint->SetLocalPosition({0, 1, 0});
    Node* limb = MakeNode("Limb", {0, 0}, joint, kLimbLayer);
    limb->SetLocalPosition({1, 0, 0});
    limb->AddComponent<BoxCollider>()->SetSize({1, 0.2f});
    int checked = 0;
    root->AddComponent<Script>()->update = [&](Script&) {
      const float angle = 40 * std::sin(0.2f * Time::FrameCount());
      joint->SetLocalRotation(RotationZ(angle));
      // Where the limb is now, worked out by hand: its centre and the top edge straight above it.
      const Vec2 s(c.scale);
      // With scale (-2, 2) and no turn this is (3, 1) + (0, 2) + (-2, 0) = (1, 3).
      const Vec2 centre =
          Vec2(3, 1) + s * Vec2(0, 1) + s * Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
      const float halfHeight = 0.1f * std::abs(s.y);
      // Straight up from the centre, a tilted top edge is farther than half the height: at 40
      // degrees 0.1 / 0.766 = 0.13.
      const float top = centre.y + halfHeight / std::cos(angle * kDegToRad);
      const RaycastHit hit = Physics::Raycast(centre + Vec2(0, 3), {0, -1}, 6, 1u << kLimbLayer);
      // A failed assertion here leaves only the lambda, not the test. The count checked at the end
      // also shows whether the script ran in all 40 frames.
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit.collider, limb->GetComponent<Collider>());
      EXPECT_NEAR(hit.point.y, top, 1e-3f) << "frame " << Time::FrameCount();
      ++checked;
    };
    Frames(40);
    EXPECT_EQ(checked, 40);
  }
}

TEST_F(PhysicsScene, KinematicProjectileReportsItsContactWithAStaticBox) {
  Node* wall = MakeBox("Wall", {5, 0}, {1, 2});
  Node* bullet = MakeBox("Bullet", {0, 0}, {0.2f, 0.2f}, BodyType::Kinematic);
  // 70 frames at 6 units a second make 7 units, well past the wall's far face at 5.5, so the
  // contact both begins and ends.
  Body(bullet).SetVelocity({6, 0});
  auto* bulletEars = bullet->AddComponent<Listener>();
  auto* wallEars = wall->AddComponent<Listener>();
  Frames(70);
  EXPECT_EQ(bulletEars->heard, (std::vector<std::string>{"contact:Wall", "uncontact:Wall"}));
  EXPECT_EQ(wallEars->heard, (std::vector<std::string>{"contact:Bullet", "uncontact:Bullet"}));
  ASSERT_FALSE(bulletEars->contacts.empty());
  EXPECT_NEAR(bulletEars->contacts[0].point.x, 4.5f, 0.15f);
  EXPECT_NEAR(bullet->Position().x, 7, 0.05f) << "a kinematic body is not stopped";
}

TEST_F(PhysicsScene, TriggerMovedByCodeReportsALimbAndItsGoing) {
  Node* zombie = MakeNode("Zombie", {0, 0});
  Node* limb = MakeBox("Limb", {0, 0}, {0.5f, 1}, std::nullopt, 0, zombie, kLimbLayer);
  Node* sensor = MakeBox("Sensor", {-3, 0}, {1, 1});
  sensor->GetComponent<Collider>()->SetTrigger(true);
  auto* sensorEars = sensor->AddComponent<Listener>();
  auto* limbEars = limb->AddComponent<Listener>();
  // 90 frames at 3 units a second take the sensor from -3 to 1.5. The two overlap while it is
  // within 0.5 + 0.25 = 0.75 of the limb, so it has left again by then.
  Script* mover = Walk(sensor, {3, 0});
  Frames(90);  // through the limb and out again
  EXPECT_EQ(sensorEars->heard, (std::vector<std::string>{"enter:Limb", "exit:Limb"}));
  EXPECT_EQ(limbEars->heard, (std::vector<std::string>{"enter:Sensor", "exit:Sensor"}));

  mover->SetEnabled(false);
  sensor->SetPosition({0, 0.2f, 0});
  Frames(1);
  // No frame runs before the next check: the exit must be reported from within this call.
  limb->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(sensorEars->heard.back(), "exit:Limb") << "a disabled collider leaves at once";
  limb->GetComponent<Collider>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(sensorEars->heard.back(), "enter:Limb");
  // Takes the limb and its listener along, so limbEars may not be used from here on.
  engine_->DestroyImmediate(zombie);
  EXPECT_EQ(sensorEars->heard.back(), "exit:Limb") << "so does a destroyed one";
  Frames(2);
  // Two from the pass, then enter, exit, enter and exit; the last two frames must not repeat the
  // exit.
  EXPECT_EQ(sensorEars->heard.size(), 6u);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(PhysicsScene, SameSceneAndSeedGiveTheSameStateHash) {
  // A heap of crates and hinged chains placed by the seeded generator.
  const auto run = [this](uint32_t seed) {
    Reset();
    // Seeded before the first draw. The draws set the scene, so their order is part of what a seed
    // stands for.
    Random::InitState(seed);
    MakeBox("Ground", {0, -0.5f}, {40, 1});
    for (int i = 0; i < 30; ++i)
      MakeBox("Crate", {Random::Range(-10.0f, 10.0f), Random::Range(1.0f, 12.0f)}, {0.6f, 0.6f},
              BodyType::Dynamic);
    for (int chain = 0; chain < 3; ++chain) {
      Node* previous = nullptr;
      const float x = Random::Range(-8.0f, 8.0f);
      for (int i = 0; i < 5; ++i) {
        Node* link = MakeBox("Link", {x + 0.5f * i, 8}, {0.5f, 0.15f}, BodyType::Dynamic);
        auto* hinge = link->AddComponent<HingeJoint>();
        // The link's left end, which is also the right end of the link before it, as links are 0.5
        // long and 0.5 apart.
        hinge->SetAnchor({-0.25f, 0});
        if (previous) hinge->SetConnectedBody(previous->GetComponent<Rigidbody>());
        previous = link;
      }
    }
    Frames(240);
    return physics_->StateHash();
  };
  // The repeat must match although another world ran in between; the other seed shows that the
  // hash does depend on the scene.
  const uint64_t first = run(7);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace holdout::testing
