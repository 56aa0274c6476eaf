/*
 * Checks how rigid bodies and the nodes that carry them stay in step: moves, layers, contacts,
 * hinges, sleep, changes made in play, nesting and forces. The fixture makes nodes and boxes and
 * runs frames of 1/60 second; a box made with no body type has a collider only, which belongs to a
 * body on a parent if there is one and otherwise stands still. Tests set the scene, run some
 * frames, then compare node positions with what the body reports. Those that loop over setups call
 * Reset first, so that each round starts on its own scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "physics_fixture.h"

namespace holdout::testing {
namespace {

// Layers for the ground and the crate in the layer test.
constexpr int kGround = 8, kCrate = 14;

using PhysicsBody = PhysicsFixture;

TEST_F(PhysicsBody, MovedBodyKeepsItsVelocityAndTheStepDoesNotUndoTheMove) {
  Node* box = MakeBox("Box", {0, 0}, {1, 1}, BodyType::Dynamic);
  // Without gravity the velocity alone moves the box, so the height must stay at exactly what is
  // set below.
  Body(box).SetGravityScale(0);
  Body(box).SetVelocity({3, 0});
  Frames(10);
  const float x = box->Position().x;
  box->SetPosition({x, 5, 0});
  Frames(1);
  EXPECT_NEAR(box->Position().y, 5, 1e-5f);
  // The step starts from the place the node was moved to and adds one frame of travel, 3/60 =
  // 0.05.
  EXPECT_NEAR(box->Position().x, x + 3.0f / 60, 1e-4f);
  EXPECT_NEAR(Body(box).Velocity().x, 3, 1e-5f);
}

TEST_F(PhysicsBody, LayerMatrixAndIgnoredPairsLetACrateThrough) {
  enum class Setup { Meets, LayersApart, Ignored, IgnoredThenRestored, IgnoredWhileOff };
  for (const Setup setup : {Setup::Meets, Setup::LayersApart, Setup::Ignored, Setup::IgnoredThenRestored,
                            Setup::IgnoredWhileOff}) {
    Reset();
    Node* ground = MakeBox("Ground", {0, -0.5f}, {20, 1}, std::nullopt, 0, nullptr, kGround);
    Node* crate = MakeBox("Crate", {0, 2}, {1, 1}, BodyType::Dynamic, 0, nullptr, kCrate);
    if (setup == Setup::LayersApart) {
      Physics::SetLayerCollision(kCrate, kGround, false);
      EXPECT_FALSE(Physics::GetLayerCollision(kGround, kCrate)) << "the matrix is kept symmetric";
    }
    if (setup == Setup::Ignored || setup == Setup::IgnoredThenRestored)
      Physics::IgnoreCollision(*ground->GetComponent<Collider>(), *crate->GetComponent<Collider>());
    if (setup == Setup::IgnoredThenRestored)
      Physics::IgnoreCollision(*ground->GetComponent<Collider>(), *crate->GetComponent<Collider>(), false);
    if (setup == Setup::IgnoredWhileOff) {
      // Ignored while switched off, as a rider's box is when it gets off its carrier.
      crate->GetComponent<Collider>()->SetEnabled(false);
      Physics::IgnoreCollision(*ground->GetComponent<Collider>(), *crate->GetComponent<Collider>());
      // The pair was ignored while this collider was off, and must still be ignored once it is
      // back on.
      crate->GetComponent<Collider>()->SetEnabled(true);
    }
    Frames(90);
    const bool rests = setup == Setup::Meets || setup == Setup::IgnoredThenRestored;
    // The ground's top is at 0 and the crate is 1 high, so at rest its centre is at 0.5. A crate
    // let through goes on falling, far below the ground.
    if (rests)
      EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f) << static_cast<int>(setup);
    else
      EXPECT_LT(crate->Position().y, -3) << static_cast<int>(setup);
  }
}

TEST_F(PhysicsBody, LayerMatrixComesFromContent) {
  // A layer with an entry under "meets" meets just the layers named there or those that name it,
  // so 10 meets 15 but neither 8 nor itself. Layers without an entry, such as 8 and 9, go on
  // meeting each other. Layers may be given by name or by number, and the text may hold comments.
  ASSERT_TRUE(Physics::LoadLayerMatrix(R"({
    // names as the game speaks of them
    "layers": {"Ground": 8, "Wall": 9, "EnemyPart": 10, "Hazard": 15, "Ragdoll": 20},
    "meets": {"EnemyPart": ["Hazard"], "Ragdoll": ["Ground", "Wall"], "15": [10, "Ground"]}
  })"));
  struct Case {
    int a, b;
    bool meets;
  };
  for (const Case c :
       {Case{10, 15, true}, Case{15, 10, true}, Case{10, 8, false}, Case{10, 10, false}, Case{20, 8, true},
        Case{20, 20, false}, Case{15, 9, false}, Case{8, 9, true}, Case{0, 0, true}, Case{8, 15, true}})
    EXPECT_EQ(Physics::GetLayerCollision(c.a, c.b), c.meets) << c.a << " and " << c.b;

  // In turn: not an object, an unknown name as a key, an unknown name in a list, a layer number of
  // 40, and text that is cut short. Each must be refused with exactly one fault, so the count is
  // reset every time.
  for (const char* broken : {"[]", R"({"meets": {"Nowhere": []}})", R"({"meets": {"8": ["Sky"]}})",
                             R"({"layers": {"Deep": 40}})", "{"}) {
    Log::ResetFaultCount();
    EXPECT_FALSE(Physics::LoadLayerMatrix(broken)) << broken;
    EXPECT_EQ(Log::FaultCount(), 1) << broken;
  }
  EXPECT_TRUE(Physics::GetLayerCollision(10, 15)) << "a broken text changes nothing";
  // These faults were provoked on purpose, so they are cleared from the count.
  Log::ResetFaultCount();
}

TEST_F(PhysicsBody, ContactsArriveAtTheColliderAndAtItsBody) {
  Node* ground = MakeBox("Ground", {0, -0.5f}, {20, 1});
  Node* root = MakeNode("Root", {0, 2});
  root->AddComponent<Rigidbody>();
  // The feet have a collider but no body of their own, so they belong to the root's. A contact is
  // then heard twice on this side, at the collider's node and at the body's, while the ground is
  // told of the collider it touched, Feet and not Root.
  Node* feet = MakeBox("Feet", {0, 1.8f}, {1, 0.4f}, std::nullopt, 0, root);
  auto* atRoot = root->AddComponent<Listener>();
  auto* atFeet = feet->AddComponent<Listener>();
  auto* atGround = ground->AddComponent<Listener>();
  Frames(60);
  EXPECT_EQ(atRoot->heard, std::vector<std::string>{"contact:Ground"});
  EXPECT_EQ(atFeet->heard, std::vector<std::string>{"contact:Ground"});
  EXPECT_EQ(atGround->heard, std::vector<std::string>{"contact:Feet"});
  ASSERT_EQ(atFeet->contacts.size(), 1u);
  const Contact& contact = atFeet->contacts[0];
  EXPECT_EQ(contact.rigidbody.Get(), root->GetComponent<Rigidbody>());
  // The ground has no body, so this side is empty.
  EXPECT_FALSE(contact.otherRigidbody);
  EXPECT_NEAR(contact.normal.y, 1, 1e-4f) << "from the ground towards the feet";
  EXPECT_GT(contact.relativeVelocity.y, 1) << "seen from the falling feet, the ground rises";
  EXPECT_NEAR(atGround->contacts[0].normal.y, -1, 1e-4f);
}

TEST_F(PhysicsBody, HingeLimitsHoldUntilSwitchedOffAndTurnOverUnderAMirror) {
  // A bar pinned to the world at one end falls about its pin; the limits stop it 10 degrees down.
  for (const bool mirrored : {false, true}) {
    Reset();
    Node* rig = MakeNode("Rig", {0, 5});
    // Mirrored, the bar reaches left from the pin instead of right, and falling turns it the other
    // way in the world.
    rig->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
    Node* bar = MakeBox("Bar", {0, 0}, {2, 0.2f}, BodyType::Dynamic, 0, rig);
    bar->SetLocalPosition({1, 0, 0});
    auto* hinge = bar->AddComponent<HingeJoint>();
    // The left end of the bar, 1 unit from its centre, which puts the pin at the rig's own
    // position, (0, 5).
    hinge->SetAnchor({-1, 0});
    hinge->SetLimits(-10, 45);
    hinge->SetUseLimits(true);
    // Turned a little down before the first step, as a ragdoll is posed once shown: the limits still
    // count from the angle it was switched on at.
    bar->SetLocalRotation(RotationZ(-5));
    // Turning the node alone would swing its pinned end away from the pin. Moving the centre to
    // (cos 5, -sin 5), about (0.996, -0.087), keeps that end in place.
    bar->SetLocalPosition({std::cos(5 * kDegToRad), -std::sin(5 * kDegToRad), 0});
    Frames(60);
    const Vec3 tip = bar->TransformPoint({1, 0, 0});
    // How far the tip hangs below the pin, in degrees; the absolute x makes one formula serve both
    // sides.
    const float drop = std::atan2(5 - tip.y, std::abs(tip.x)) * kRadToDeg;
    EXPECT_NEAR(drop, 10, 1.5f) << "mirrored " << mirrored;
    // The joint's angle is -10 in both rounds, since the limits turn over with the mirror.
    EXPECT_NEAR(hinge->JointAngle(), -10, 1.5f) << "mirrored " << mirrored;
    EXPECT_NEAR(bar->Position().x, mirrored ? -std::cos(10 * kDegToRad) : std::cos(10 * kDegToRad), 0.05f);
    hinge->SetUseLimits(false);
    Frames(30);
    // At the limit the tip, 2 units from the pin, is at 5 - 2 sin 10, about 4.65; below 4 it must
    // have gone past the limit.
    EXPECT_LT(bar->TransformPoint({1, 0, 0}).y, 4) << "swings on once free";
  }
}

TEST_F(PhysicsBody, RestingBodiesSleepAndOneThatFellOutStopsUntilMovedBack) {
  MakeBox("Ground", {0, -0.5f}, {20, 1});
  Node* resting = MakeBox("Resting", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
  // The ground reaches from -10 to 10, so a box at 30 has nothing beneath it.
  Node* falling = MakeBox("Falling", {30, 0}, {1, 1}, BodyType::Dynamic);
  Physics::SetFallLimit(-20);
  Frames(180);
  EXPECT_TRUE(Body(resting).IsSleeping());
  EXPECT_TRUE(Body(falling).HasFallenOut());
  const float stopped = falling->Position().y;
  EXPECT_LT(stopped, -20);
  Frames(30);
  // Compared exactly: a body that has fallen out is no longer moved at all.
  EXPECT_EQ(falling->Position().y, stopped);

  // Setting a position above the limit is enough to bring the body back into the simulation.
  falling->SetPosition({30, 10, 0});
  Frames(10);
  EXPECT_FALSE(Body(falling).HasFallenOut());
  EXPECT_LT(falling->Position().y, 10) << "falls again";
  resting->SetPosition({0, 3, 0});
  Frames(10);
  EXPECT_FALSE(Body(resting).IsSleeping()) << "a move wakes it";
}

TEST_F(PhysicsBody, BodiesAreRetypedReparentedAndAddedInPlay) {
  MakeBox("Ground", {0, -0.5f}, {20, 1});
  Node* crate = MakeBox("Crate", {0, 10}, {1, 1}, BodyType::Dynamic);
  // The crate's half height of 0.5 and the lid's of 0.25 put the lid's centre 0.75 above the
  // crate's.
  Node* lid = MakeBox("Lid", {0, 10.75f}, {1, 0.5f}, std::nullopt, 0, crate);
  Frames(20);
  EXPECT_EQ(lid->GetComponent<Collider>()->AttachedRigidbody(), &Body(crate));
  EXPECT_NEAR(lid->Position().y - crate->Position().y, 0.75f, 1e-4f) << "a child collider rides its body";

  Body(crate).SetType(BodyType::Static);
  const float held = crate->Position().y;
  Frames(20);
  EXPECT_EQ(crate->Position().y, held);
  Body(crate).SetType(BodyType::Dynamic);
  Frames(20);
  EXPECT_LT(crate->Position().y, held - 0.3f);

  lid->SetParent(nullptr);
  // The collider finds its body anew by the end of the next frame, so one has to run before the
  // check.
  Frames(1);
  EXPECT_EQ(lid->GetComponent<Collider>()->AttachedRigidbody(), nullptr);
  const float lidAt = lid->Position().y;
  Frames(20);
  EXPECT_EQ(lid->Position().y, lidAt) << "without a body it stays put";

  lid->AddComponent<Rigidbody>();
  Frames(20);
  EXPECT_LT(lid->Position().y, lidAt - 0.5f) << "and falls once it has one";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The lower node is a child of the upper one, so writing the parent's pose also moves the child.
// Poses must come out right whichever body was made first; otherwise the limb would be carried
// along by its parent's movement on top of its own.
TEST_F(PhysicsBody, NestedBodiesEachKeepTheirOwnPose) {
  // A limb whose body was made before the body of the piece it hangs from, as a ragdoll switched on
  // from the bottom up would be, and one made after it, as content builds them.
  for (const bool limbFirst : {true, false}) {
    Reset();
    MakeBox("Ground", {0, -0.5f}, {20, 1});
    Node* upper = MakeNode("Upper", {0, 3});
    Node* lower = MakeNode("Lower", {0, 2.2f}, upper);
    const auto addBodies = [](Node* first, Node* second) {
      for (Node* piece : {first, second}) {
        piece->AddComponent<Rigidbody>();
        piece->AddComponent<BoxCollider>()->SetSize({0.4f, 0.8f});
      }
    };
    if (limbFirst)
      addBodies(lower, upper);
    else
      addBodies(upper, lower);
    // A spin makes the parent turn as well as fall, so an error in carrying the turn over to the
    // child would show.
    Body(upper).SetAngularVelocity(90);
    auto* hinge = lower->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(upper->GetComponent<Rigidbody>());
    hinge->SetAnchor({0, 0.4f});
    float worst = 0;
    // Compares node and body in every frame and keeps the largest gap, so a mismatch that lasts a
    // single frame is caught too.
    upper->AddComponent<Script>()->update = [&](Script&) {
      for (Node* piece : {upper, lower})
        worst = std::max(worst, glm::length(Vec2(piece->Position()) - Body(piece).Position()));
    };
    Frames(120);
    EXPECT_LT(worst, 1e-4f) << "each node shows its own body's pose, limb first " << limbFirst;
    float turn = 0;
    for (Node* piece : {upper, lower}) {
      const Vec3 right = piece->Right();
      // The remainder brings the difference into -180 to 180, so angles of 359 and -1 degrees
      // count as equal.
      turn = std::max(turn, std::abs(std::remainder(
                                std::atan2(right.y, right.x) * kRadToDeg - Body(piece).Rotation(), 360.0f)));
    }
    EXPECT_LT(turn, 0.01f) << "and its turn, limb first " << limbFirst;
    // The hinge joins the upper piece's lower end to the lower piece's upper end; both points
    // should be one place in the world.
    const Vec3 top = upper->TransformPoint({0, -0.4f, 0}), bottom = lower->TransformPoint({0, 0.4f, 0});
    EXPECT_LT(glm::length(top - bottom), 0.02f) << "and the hinge holds, limb first " << limbFirst;
  }
}

TEST_F(PhysicsBody, ForcesImpulsesAndMassOverSeveralColliders) {
  struct Case {
    ForceMode mode;
    int steps;            // the force is applied before each of this many steps
    bool atOnce = false;  // and once more as soon as the body is made, before it ever stepped
  };
  // Every case should end at a speed of 1: an impulse of 2 on a mass of 2 gives 1 at once, and a
  // force of 2 gives an acceleration of 1, which over 60 steps of 1/60 second adds up to the same.
  for (const Case c :
       {Case{ForceMode::Impulse, 1}, Case{ForceMode::Force, 60}, Case{ForceMode::Impulse, 0, true}}) {
    Reset();
    Node* box = MakeBox("Box", {0, 0}, {1, 1}, BodyType::Dynamic);
    // A second collider on the same body; the mass set below is for the whole body, so it must not
    // change the speed reached.
    MakeBox("Extra", {1, 0}, {1, 1}, std::nullopt, 0, box);
    Body(box).SetGravityScale(0);
    Body(box).SetFreezeRotation(true);
    Body(box).SetMass(2);
    if (c.atOnce) Body(box).AddImpulse({2, 0});
    int left = c.steps;
    box->AddComponent<Script>()->update = [&](Script&) {
      // Counts down so that the force stops after the given steps; the extra frame run below adds
      // none. With 0 steps only the early impulse acts.
      if (left-- > 0) Body(box).AddForce({2, 0}, c.mode);
    };
    Frames(c.steps + 1);
    EXPECT_NEAR(Body(box).Velocity().x, 1, 0.02f) << static_cast<int>(c.mode);
  }
}

}  // namespace
}  // namespace holdout::testing
