// The showcase scenes of content/resources/Showcase/, loaded from the built data folder through the
// resource layer and run headless with physics and animation as the game runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/components.h"
#include "host/host.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "physics/hinge_joint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/random.h"
#include "scene/time.h"
#include "support/contact_listener.h"

namespace holdout {
namespace {

// Layer numbers, not masks: a query shifts them first, so `1u << kEnemyPart` sets bit 10. They
// have to match the layers the scenes give the arms and the ragdoll pieces.
constexpr int kEnemyPart = 10, kRagdoll = 20;

/// Moves its node by a fixed velocity every frame, as walking code does.
class Drive final : public Component {
 public:
  static void Describe(Schema<Drive>&) {}
  Vec2 velocity{0, 0};

 protected:
  // Writes the position directly instead of giving a body a velocity, so blocking, sliding and
  // landing are left to the physics. Scaling by the frame time makes `velocity` units per second:
  // {0, 3} climbs 3 / 60 = 0.05 units in a frame of a sixtieth.
  void Update() override {
    GetNode().SetPosition(GetNode().Position() + Vec3(velocity * Time::DeltaTime(), 0));
  }
};

/// Runs test code in the frame step and in the late step, after this frame's animation.
class Hook final : public Component {
 public:
  static void Describe(Schema<Hook>&) {}
  // Both are set after AddComponent and may stay empty; calling an empty std::function would
  // throw, hence the checks before the calls. The tests' lambdas capture locals by reference, so
  // frames may run only while those locals live.
  std::function<void()> update;
  std::function<void()> late;

 protected:
  void Update() override {
    if (update) update();
  }
  void LateUpdate() override {
    if (late) late();
  }
};

using Listener = support::ContactListener;

/// The program headless over the built data folder, with the showcase's layer matrix.
class Showcase : public ::testing::Test {
 protected:
  Showcase() { Open(); }

  /// `HOLDOUT_SCREENSHOTS=FOLDER` keeps every `every`-th frame there.
  void Open(int every = 0) {
    // The old host goes before its successor is built. Plain assignment would construct the new
    // one first and have two alive at once, while Physics, Resources and Log are reached through
    // static calls. Node pointers from an earlier Open are dead after this.
    host_.reset();
    // Unset, the variable gives interval 0 and an empty folder, whatever `every` says. Set, the
    // pictures go into a subfolder named after the running test.
    const char* shots = std::getenv("HOLDOUT_SCREENSHOTS");
    host_ = std::make_unique<Host>(Host::Options{
        .headless = true,
        .width = 640,
        .height = 360,
        .dataFolder = HOLDOUT_DATA_FOLDER,
        .screenshotEvery = shots ? every : 0,
        .screenshotFolder = shots ? std::filesystem::path(shots) /
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                  : std::filesystem::path(),
        .sound = false});
    RegisterComponents();
    const std::optional<std::string> layers = Resources::ReadText("Showcase/Layers.json");
    // The matrix is read through Resources, so the host with its data folder has to exist by now.
    // A failed assertion leaves Open alone, not its caller: gtest skips the test body after a
    // fatal failure in the constructor, but a test that calls Open itself goes on.
    ASSERT_TRUE(layers && Physics::LoadLayerMatrix(*layers));
    // The tests end by expecting zero faults, so counting starts after the set-up.
    Log::ResetFaultCount();
  }

  Node* Load(std::string_view path) {
    const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
    return scene ? scene->Instantiate() : nullptr;
  }

  void Frames(int count) { host_->RunFrames(static_cast<uint64_t>(count)); }

  // Precondition: the node has a Rigidbody, since the pointer is dereferenced directly.
  static Rigidbody& Body(Node* node) { return *node->GetComponent<Rigidbody>(); }

  std::unique_ptr<Host> host_;
};

TEST_F(Showcase, CourseWalkedByTransformAndRiddenOnACarrier) {
  Node* course = Load("Showcase/Course");
  ASSERT_TRUE(course);
  Node* walker = course->Find("Walker");
  Node* climber = course->Find("Climber");
  Node* carrier = course->Find("Carrier");
  Node* rider = course->Find("Carrier/Rider");
  walker->AddComponent<Drive>()->velocity = {2, 0};
  auto* lift = climber->AddComponent<Drive>();
  lift->velocity = {0, 3};

  std::vector<Vec2> path;
  float worstRide = 0, carrierLeft = 1e9f, carrierRight = -1e9f;
  // Taken before the first frame: the rider's place relative to the carrier, against which its
  // drift is measured.
  const Vec3 seat = rider->LocalPosition();
  course->AddComponent<Hook>()->update = [&] {
    path.push_back(Vec2(walker->Position()));
    // At 3 units a second, 50 frames of a sixtieth make the 2.5 units. From here the climber is no
    // longer driven and gravity takes over, so it has to come down on the shelf it passed.
    if (Time::FrameCount() == 50) {  // 2.5 units up: through the shelf, which lets it by
      lift->SetEnabled(false);
      Body(climber).SetGravityScale(1);
    }
    // The first 30 frames are left out of the measure. Local coordinates take out the carrier's
    // own motion, and the larger of the two axis offsets is kept, not the distance.
    if (Time::FrameCount() > 30) {
      const Vec3 local = rider->LocalPosition();
      worstRide = std::max({worstRide, std::abs(local.x - seat.x), std::abs(local.y - seat.y)});
    }
    carrierLeft = std::min(carrierLeft, carrier->Position().x);
    carrierRight = std::max(carrierRight, carrier->Position().x);
  };
  Frames(660);

  // Takes the recorded sample nearest to x and returns its height without interpolating. At 2
  // units a second the samples lie about 0.033 apart, so on an undisturbed stretch the answer
  // comes from within about 0.017 of x.
  const auto heightAt = [&](float x) {
    return std::min_element(path.begin(), path.end(),
                            [x](Vec2 a, Vec2 b) { return std::abs(a.x - x) < std::abs(b.x - x); })
        ->y;
  };
  // Worked for x = 3: tan 20° is about 0.364 and the front corner is at 3.4, so the surface there
  // is 1.238 high and the walker, which sits 0.2 higher, is expected near 1.44.
  const float slope = std::tan(20 * kDegToRad);
  EXPECT_NEAR(heightAt(-3), 0.2f, 0.03f) << "flat ground";
  // On the slope the front corner of the plate rests on the surface.
  for (const float x : {1.5f, 3.0f, 4.5f}) EXPECT_NEAR(heightAt(x), slope * (x + 0.4f) + 0.2f, 0.1f) << x;
  EXPECT_NEAR(heightAt(7.5f), 2.052f + 0.2f, 0.05f) << "the plateau";
  EXPECT_NEAR(heightAt(13), 0.2f, 0.03f) << "off the ledge and landed";
  EXPECT_GT(walker->Position().x, 13.5f) << "the slope pushes back a little, but no more";

  EXPECT_NEAR(climber->Position().y, 2.15f + 0.2f, 0.03f) << "up through the shelf and on top of it";
  EXPECT_NEAR(climber->Position().x, 40, 1e-3f);

  EXPECT_GT(carrierRight - carrierLeft, 3.5f) << "the clip moves the carrier";
  EXPECT_LT(worstRide, 0.04f) << "the rider neither sinks nor drifts";
  EXPECT_EQ(Log::FaultCount(), 0);
}

/// Where a ray straight down at `x` first meets a box drawn by the matrix `drawn`.
float TopOfBoxAt(const Mat4& drawn, Vec2 offset, Vec2 half, float x) {
  Vec2 corners[4];
  // The signs go round the box, so corners i and (i + 1) % 4 share an edge. A mirroring matrix
  // reverses the direction of the round but keeps neighbours together, so the loop below works for
  // it too.
  const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) corners[i] = Vec2(drawn * Vec4(offset + signs[i] * half, 0, 1));
  // Stays at -1e9 when the vertical line at `x` misses the box.
  float top = -1e9f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    // A positive product means both ends lie on the same side of x, so the edge is not crossed.
    // Upright edges would divide by zero; their end points are covered by the edges next to them.
    if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
    // Linear interpolation along the edge: from (0, 1) to (2, 2) at x = 0.5 it gives 1 + 1 * 0.5 /
    // 2 = 1.25. The highest crossing is the one a ray from above meets first.
    top = std::max(top, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
  }
  return top;
}

TEST_F(Showcase, RayHitsASwingingArmWhereItIsDrawnAlsoUnderAMirroredScaledBody) {
  Node* scene = Load("Showcase/Reach");
  ASSERT_TRUE(scene);
  struct Arm {
    Node* node;
    float lowest = 1e9f, highest = -1e9f;  // of the shoulder's turn seen
    int hits = 0;
    int moved = 0;      // frames where the hit is not where the arm was before this frame's pose
    Mat4 before{1.0f};  // the arm as the frame step saw it
  };
  std::vector<Arm> arms{{scene->Find("Plain/Shoulder/Arm")}, {scene->Find("Mirrored/Shoulder/Arm")}};
  auto* hook = scene->AddComponent<Hook>();
  // The frame step comes before this frame's animation, so `before` keeps the pose left by the
  // previous frame for the late step to compare with.
  hook->update = [&] {
    for (Arm& arm : arms) arm.before = arm.node->LocalToWorld();
  };
  hook->late = [&] {
    for (Arm& arm : arms) {
      // Angles above 180 are folded to negative ones, so 315 counts as -45. Without that a
      // backward swing would raise `highest` instead of lowering `lowest`.
      const float turn = arm.node->Parent()->LocalEuler().z;
      arm.lowest = std::min(arm.lowest, turn > 180 ? turn - 360 : turn);
      arm.highest = std::max(arm.highest, turn > 180 ? turn - 360 : turn);
      // Through the middle of the box, two thirds of the way down the arm.
      const Vec2 aim(arm.node->TransformPoint({0, -0.5f, 0}));
      // Starts 5 units above the aim point and reaches 5 below it, seeing only the arms' layer.
      const RaycastHit hit = Physics::Raycast(aim + Vec2(0, 5), {0, -1}, 10, 1u << kEnemyPart);
      // In a lambda this assertion ends just this call, not the test; the count of 60 hits below
      // then comes up short.
      ASSERT_TRUE(hit) << arm.node->Path() << " frame " << Time::FrameCount();
      EXPECT_EQ(hit.collider, arm.node->GetComponent<Collider>());
      // The collider's box in the arm's own frame, restated here. It has to follow the scene's
      // content, or the expected height is computed for another box.
      constexpr Vec2 kOffset(0, -0.3f), kHalf(0.15f, 0.4f);
      EXPECT_NEAR(hit.point.y, TopOfBoxAt(arm.node->LocalToWorld(), kOffset, kHalf, aim.x), 1e-3f)
          << arm.node->Path() << " frame " << Time::FrameCount();
      ++arm.hits;
      // Asks where the same ray would have met the arm in its earlier pose. If it would have
      // missed altogether, TopOfBoxAt returns -1e9 and the frame counts as moved as well.
      if (std::abs(hit.point.y - TopOfBoxAt(arm.before, kOffset, kHalf, aim.x)) > 0.01f) ++arm.moved;
    }
  };
  Frames(60);
  for (const Arm& arm : arms) {
    EXPECT_EQ(arm.hits, 60);
    // A frame in which the arm shifts by 0.01 or less is not counted, so 40 of the 60 are enough.
    EXPECT_GT(arm.moved, 40) << "the ray sees this frame's pose, not the last one";
    EXPECT_LT(arm.lowest, -40) << "the clip swings the arm back";
    EXPECT_GT(arm.highest, 60) << "and forward";
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(Showcase, ProjectileHitsAWallAndASweptSensorHearsASwingingArm) {
  Node* scene = Load("Showcase/Contacts");
  ASSERT_TRUE(scene);
  Node* bullet = scene->Find("Bullet");
  // At 6 units a second, 70 frames of a sixtieth carry the bullet 7 units, the x expected below; a
  // wall that slowed it would leave it short.
  Body(bullet).SetVelocity({6, 0});
  auto* bulletEars = bullet->AddComponent<Listener>();
  auto* wallEars = scene->Find("Wall")->AddComponent<Listener>();
  Node* sensor = scene->Find("Sensor");
  auto* sensorEars = sensor->AddComponent<Listener>();
  auto* armEars = scene->Find("Zombie/Shoulder/Arm")->AddComponent<Listener>();
  Frames(70);
  // The whole list is compared, so a repeated or missing event fails as much as a wrong one. Both
  // parties carry a listener, to show that either side is told, and about the other.
  EXPECT_EQ(bulletEars->heard, (std::vector<std::string>{"contact:Wall", "uncontact:Wall"}));
  EXPECT_EQ(wallEars->heard, (std::vector<std::string>{"contact:Bullet", "uncontact:Bullet"}));
  ASSERT_FALSE(bulletEars->contacts.empty());
  EXPECT_NEAR(bulletEars->contacts[0].point.x, 4.5f, 0.15f);
  EXPECT_NEAR(bullet->Position().x, 7, 0.05f) << "a kinematic body is not stopped";

  Frames(60);
  EXPECT_NEAR(sensor->Position().x, 3, 1e-3f) << "the clip swept the sensor across";
  EXPECT_EQ(sensorEars->heard, (std::vector<std::string>{"enter:Arm", "exit:Arm"}));
  EXPECT_EQ(armEars->heard, (std::vector<std::string>{"enter:Sensor", "exit:Sensor"}));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The parts of the rig, as paths below the figure; all but the first hang from a hinge.
constexpr const char* kPieces[] = {"Torso",
                                   "Torso/Head",
                                   "Torso/ArmUpperBack",
                                   "Torso/ArmUpperBack/ArmLowerBack",
                                   "Torso/ArmUpperBack/ArmLowerBack/HandBack",
                                   "Torso/LegUpperBack",
                                   "Torso/LegUpperBack/LegLowerBack",
                                   "Torso/LegUpperBack/LegLowerBack/FootBack",
                                   "Torso/LegUpperFront",
                                   "Torso/LegUpperFront/LegLowerFront",
                                   "Torso/LegUpperFront/LegLowerFront/FootFront",
                                   "Torso/ArmUpperFront",
                                   "Torso/ArmUpperFront/ArmLowerFront",
                                   "Torso/ArmUpperFront/ArmLowerFront/HandFront"};
constexpr const char* kHead = "Torso/Head";

/// Copies each part's local pose onto the piece of the same name.
void CopyPose(const Node& from, Node& to) {
  // The top node's pose is copied too, which moves the ragdoll to the body's place. Local values
  // are enough because both hang below the zombie and share whatever mirroring is above them.
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  // Twins are looked up by name below the matching node. Where the target has none, that child and
  // its whole subtree are skipped.
  for (const Node* child : from.Children())
    if (Node* twin = to.Find(child->Name())) CopyPose(*child, *twin);
}

/// The moment the zombie is shot down, in one call: the ragdoll is shown in the walking body's place and
/// pose, and the head is knocked off it, before the ragdoll is shown or after.
Node* ShootDown(Node& zombie, Vec2 impulse, bool headFirst) {
  Node* body = zombie.Find("Body");
  Node* ragdoll = zombie.Find("Ragdoll");
  // Looked up before anything is detached: once the head has left the ragdoll, this path no longer
  // finds it.
  Node* head = ragdoll->Find(kHead);
  const auto knockOff = [&] {
    // The hinge is released first, so that it does not hold the head to the torso. The impulse
    // comes last, when the head has no parent and so no longer depends on whether the ragdoll is
    // shown.
    head->GetComponent<HingeJoint>()->SetEnabled(false);
    head->SetParent(nullptr);
    head->GetComponent<Rigidbody>()->AddImpulse(impulse);
  };
  // In both orders the pose is copied before the knock. The other way round, CopyPose would find
  // no head below the torso, and the head would fly off from its rest pose.
  if (headFirst) {
    CopyPose(*body, *ragdoll);
    knockOff();
  }
  ragdoll->SetActive(true);
  if (!headFirst) {
    CopyPose(*body, *ragdoll);
    knockOff();
  }
  body->SetActive(false);
  return head;
}

/// What shooting the zombie down left.
struct Fall {
  Node* zombie = nullptr;
  // Kept here because the head is no longer below the ragdoll and cannot be found by its path.
  Node* head = nullptr;
  Vec2 impulse{0, 0};
};

/// The fall scene, shot down after some frames with a knock drawn from the seed.
class ShowcaseFall : public Showcase {
 protected:
  Fall ShootAfter(Node* scene, int framesBefore, bool headFirst = false) {
    Fall fall{.zombie = scene->Find("Zombie")};
    Frames(framesBefore);
    // Drawn in a fixed order, right before up, so that a seed gives one knock. The caller seeds
    // before the frames above run.
    const float right = Random::Range(2.5f, 3.5f);
    const float up = Random::Range(3.0f, 4.0f);
    fall.impulse = {right, up};
    fall.head = ShootDown(*fall.zombie, fall.impulse, headFirst);
    return fall;
  }
};

TEST_F(ShowcaseFall, HiddenRagdollUnderAMirrorIsShownPosedAndFallsAndItsHeadFlies) {
  for (const bool headFirst : {false, true}) {
    SCOPED_TRACE(headFirst ? "the head leaves the hidden ragdoll" : "the head leaves the shown ragdoll");
    // Both passes would write into the folder named after this test, so only the first asks for
    // pictures, one in six frames.
    Open(headFirst ? 0 : 6);
    // Seeded anew in each pass, so the two orders start from the same random state.
    Random::InitState(7);
    Node* scene = Load("Showcase/Fall");
    ASSERT_TRUE(scene);
    Node* body = scene->Find("Zombie/Body");
    Node* ragdoll = scene->Find("Zombie/Ragdoll");
    // Read before ShootAfter overwrites the ragdoll's local poses. A hinge lets a piece turn about
    // its pivot but not leave it, so these positions should still hold after the fall.
    std::vector<std::pair<const char*, Vec3>> rest;  // each piece's pivot in its parent's frame
    for (const char* path : kPieces) rest.emplace_back(path, ragdoll->Find(path)->LocalPosition());

    const Fall fall = ShootAfter(scene, 40, headFirst);
    // In the same call: every piece stands where the walking part is drawn, and its body with it.
    for (const char* path : kPieces) {
      const Node* part = body->Find(path);
      // Compared as text, since equal literals need not share an address. The head has to come
      // from `fall`, as it has left the ragdoll.
      Node* piece = path == std::string_view(kHead) ? fall.head : ragdoll->Find(path);
      EXPECT_LT(glm::length(piece->Position() - part->Position()), 1e-4f) << path;
      // A second point, off both axes: equal pivots say nothing about turn or mirroring, and a
      // point on one axis would stay put when the other axis is flipped.
      EXPECT_LT(glm::length(piece->TransformPoint({0.3f, 0.3f, 0}) - part->TransformPoint({0.3f, 0.3f, 0})),
                1e-4f)
          << path << " is turned and mirrored as drawn";
      Vec2 low, high;
      piece->GetComponent<Collider>()->Bounds(low, high);
      // No frame has run since the shot, so this finds the piece only if its body was moved within
      // the call. Neighbouring pieces may overlap the spot, hence the search through the results.
      const std::vector<Collider*> found =
          Physics::OverlapCircleAll((low + high) * 0.5f, 0.01f, 1u << kRagdoll);
      EXPECT_NE(std::find(found.begin(), found.end(), piece->GetComponent<Collider>()), found.end())
          << path << " is found where it is drawn";
    }
    EXPECT_FALSE(body->ActiveInHierarchy());
    EXPECT_EQ(fall.head->Parent(), nullptr);
    const Vec2 headStart(fall.head->Position());
    Frames(1);
    // Velocity equals impulse only for a mass of 1, which the head is expected to have. Upwards
    // 0.5 is allowed for, as gravity has acted for a frame.
    EXPECT_NEAR(Body(fall.head).Velocity().x, fall.impulse.x, 0.1f) << "the knock was taken";
    EXPECT_GT(Body(fall.head).Velocity().y, fall.impulse.y - 0.5f);

    Frames(150);
    constexpr float kRoad = -5.4f;
    Node* torso = ragdoll->Find("Torso");
    // The highest point of the pieces still on the ragdoll; the head's path finds nothing and is
    // passed over. The limit below is -5.4 + 1.4 = -4.
    float top = -1e9f;
    for (const char* path : kPieces)
      if (Node* piece = ragdoll->Find(path)) {
        Vec2 low, high;
        piece->GetComponent<Collider>()->Bounds(low, high);
        top = std::max(top, high.y);
      }
    EXPECT_LT(top, kRoad + 1.4f) << "the figure, 3.3 tall when it stood, lies on the road";
    EXPECT_LT(glm::length(Body(torso).Velocity()), 0.3f) << "and has come to rest";
    for (const auto& [path, pivot] : rest) {
      // The head has left its joint and the torso hangs from none, so neither has a pivot to keep.
      if (path == std::string_view(kHead) || path == std::string_view("Torso")) continue;
      Node* piece = ragdoll->Find(path);
      EXPECT_LT(glm::length(piece->LocalPosition() - pivot), 0.05f) << path << " stays on its joint";
      const auto* hinge = piece->GetComponent<HingeJoint>();
      // Five degrees of slack on either side, as the limits are not expected to hold exactly.
      EXPECT_GE(hinge->JointAngle(), hinge->LowerAngle() - 5) << path;
      EXPECT_LE(hinge->JointAngle(), hinge->UpperAngle() + 5) << path;
      EXPECT_GT(piece->Position().y, kRoad - 0.1f) << path << " is not through the road";
    }
    EXPECT_GT(fall.head->Position().x - headStart.x, 2) << "the head flew off to the right";
    EXPECT_GT(fall.head->Position().y, kRoad - 0.1f) << "and landed on the road";
    EXPECT_EQ(Log::FaultCount(), 0);
  }
}

TEST_F(ShowcaseFall, SameSceneAndSeedGiveTheSameStateHash) {
  // Rebuilds the host, seeds, shoots after 25 frames and lets the figure fall for 120 more. It
  // returns a value, so it uses EXPECT; gtest's ASSERT macros need a void function.
  const auto run = [this](uint32_t seed) {
    Open();
    Random::InitState(seed);
    ShootAfter(Load("Showcase/Fall"), 25);
    Frames(120);
    EXPECT_EQ(Log::FaultCount(), 0);
    return host_->GetPhysics().StateHash();
  };
  const uint64_t first = run(7);
  // Hashes are compared exactly, with no tolerance, so the smallest difference between the runs
  // shows. The other seed proves that the hash is not simply constant.
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first) << "another knock gives another fall";
}

}  // namespace
}  // namespace holdout
