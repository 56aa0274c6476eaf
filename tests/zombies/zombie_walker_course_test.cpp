// A runner on a course laid on the shipped stage 1: it climbs a slope, jumps a wall, drops off a shelf
// and leaps at the markers on its way to the gunner, and lands on its feet each time.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/one_way_platform.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "world/jump_fall_point.h"
#include "zombies/enemy_controller.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_runner.h"

namespace holdout {
namespace {

using WalkerCourse = support::KindsLevel;

constexpr float kRoad = -6.3f;

Node* Block(const char* name, int layer, Vec3 at, float degrees, Vec2 size) {
  Node* node = Engine::Get().CreateNode(name);
  node->SetLayer(layer);
  node->SetPosition(at);
  node->SetEuler({0, 0, degrees});
  node->AddComponent<BoxCollider>()->SetSize(size);
  return node;
}

/// A marker laid on the course, registered as the level's own are.
template <class Kind>
Kind* Marker(const char* name, Vec3 at) {
  Node* node = Engine::Get().CreateNode(name);
  node->SetPosition(at);
  node->AddComponent<CircleCollider>()->SetRadius(0.6f);
  auto* marker = node->AddComponent<Kind>();
  marker->Init();
  return marker;
}

TEST_F(WalkerCourse, ARunnerClimbsASlopeAndJumpsAWallToReachTheGunner) {
  Open({EnemyType::RUNNER_MAN_ZOMBIE});
  // A ramp up to x 14 and down again, then a wall of half a body's height.
  Block("Ramp", 8, {15, kRoad - 0.9f, 0}, -18, {5, 2});
  Block("Wall", 9, {6, kRoad + 0.7f, 0}, 0, {0.5f, 1.4f});
  auto* runner = Next<ZombieRunner>();
  ASSERT_NE(runner, nullptr);
  float highest = kRoad;
  bool jumped = false;
  const bool past = run_->RunUntil(
      [&] {
        if (runner->Position().x > 12 && runner->Position().x < 17)
          highest = std::max(highest, runner->Position().y);
        jumped = jumped || (runner->isFlying && runner->Position().x > 6);
        return runner->Position().x < 4;
      },
      60 * 30);
  ASSERT_TRUE(past) << "stopped at x " << runner->Position().x;
  EXPECT_GT(highest, kRoad + 0.4f) << "it walked up the ramp";
  EXPECT_TRUE(jumped) << "it jumped the wall";
  EXPECT_TRUE(UntilGunnerHurt(20));
  EXPECT_NEAR(runner->Position().y, kRoad, 0.3f) << "back on its feet on the road";
  runner->GetHit(EnemyPart::HEAD, 10000, runner->Position(), {-1, 0, 0}, 1, DamageType::buttle);
}

// A runner put on a shelf drops through it at a drop marker, lands on the road, then leaps at a jump
// marker, and still reaches the gunner.
TEST_F(WalkerCourse, ARunnerDropsOffAShelfAtItsMarkerAndLeapsAtAJumpMarker) {
  Open({EnemyType::RUNNER_MAN_ZOMBIE});
  constexpr float kShelf = kRoad + 2.5f;
  // A walkway that one can drop from, and pass under.
  Block("Shelf", 8, {16, kShelf - 0.25f, 0}, 0, {8, 0.5f})->AddComponent<OneWayPlatform>();
  Marker<DownFallPoint>("Drop", {14, kShelf + 0.5f, 0});
  Marker<JumpFallPoint>("Leap", {7, kRoad + 0.5f, 0})->JumpPower = {1, 1.5f};
  auto* runner = Next<ZombieRunner>();
  ASSERT_NE(runner, nullptr);
  runner->_controller->SetPostion({19, kShelf, 0});
  // Where it first went below the shelf, where it took off at the marker, and how high it went.
  float dropX = 100, leapX = 100, leapTop = kRoad;
  bool wasFlying = false;
  const bool past = run_->RunUntil(
      [&] {
        const Vec3 at = runner->Position();
        if (at.y < kShelf - 0.5f && dropX == 100) dropX = at.x;
        if (runner->isFlying && !wasFlying && at.x < 10 && leapX == 100) leapX = at.x;
        if (at.x < 10) leapTop = std::max(leapTop, at.y);
        wasFlying = runner->isFlying;
        return at.x < 2;
      },
      60 * 30);
  ASSERT_TRUE(past) << "stopped at " << runner->Position().x << ", " << runner->Position().y;
  EXPECT_NEAR(dropX, 14, 1.2f) << "it dropped at the marker, not off the shelf's end";
  EXPECT_NEAR(leapX, 7, 1.2f) << "it leapt at the jump marker";
  EXPECT_GT(leapTop, kRoad + 1) << "and went up";
  EXPECT_TRUE(UntilGunnerHurt(20));
  EXPECT_NEAR(runner->Position().y, kRoad, 0.3f) << "on its feet on the road";
  runner->GetHit(EnemyPart::HEAD, 10000, runner->Position(), {-1, 0, 0}, 1, DamageType::buttle);
}

}  // namespace
}  // namespace holdout
