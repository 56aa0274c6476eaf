// A runner on a course laid on the shipped stage 1: it climbs a slope and jumps a wall on its way to
// the gunner, and lands on its feet each time.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics/box_collider.h"
#include "scene/engine.h"
#include "scene/node.h"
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

}  // namespace
}  // namespace holdout
