#include <gtest/gtest.h>

#include "graphics/camera.h"
#include "input/input.h"
#include "scene/node.h"
#include "world/prop_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"
#include "world/world_level.h"
#include "world/wrecking_ball_swings.h"

namespace holdout::test {
namespace {

// The gunner's own shot, fired by holding a finger on the crane's wrecking ball, lets it go; the
// registry records it once.
TEST_F(WorldLevel, TheGunnersShotLetsTheWreckingBallGo) {
  Open(
      R"({"extends": "Level/1", "children": {"WreckingBall1": {"extends": "Prop/Ball", "position": [0.5, 5]}}})",
      "Waves { Items { type: 1 routeIndex: 1 } }", 1);
  SurvivorBase* gunner = SurvivorMananger::Instance()->GetSurvivorByIndex(0);
  ASSERT_TRUE(RunUntil([&] { return gunner->GetNode().ActiveInHierarchy(); }, 600))
      << "off the pickup's drive";
  // Registered props stand under the prop registry.
  auto* ball = run_->GetEngine().FindComponent<WreckingBallSwings>();
  ASSERT_NE(ball, nullptr);
  const int id = ball->ID();
  const Vec2 at(Camera::Main()->WorldToScreenPoint(ball->GetNode().Position() + Vec3(0, -4.8f, 0)));
  run_->GetInput().Push(InputEvent::Press(at));
  EXPECT_TRUE(RunUntil([&] { return PropManager::Instance()->FindPropByID(id) == nullptr; }, 300));
  run_->GetInput().Push(InputEvent::Release(at));
  EXPECT_TRUE(RunUntil([&] { return ball->HasActive(); }, 300)) << "the free ball flies off";
  EXPECT_TRUE(ball->copyBall->ActiveSelf());
}

}  // namespace
}  // namespace holdout::test
