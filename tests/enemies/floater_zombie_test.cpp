// The skeletal balloon floater in the shipped game: it floats in from beyond the view to the gunner's
// head, sways over him dropping bombs, falls when its balloon or rope is shot and drifts away upwards
// when killed any other way.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "animation/skeleton.h"
#include "enemies/floater_zombie.h"
#include "flow/hud/game_ui_manager.h"
#include "zombies/kinds_level.h"

namespace holdout {
namespace {

using FloaterZombieGame = support::KindsLevel;

TEST_F(FloaterZombieGame, SwaysOverTheGunnerDropsBombsAndDiesByBalloonRopeAndShot) {
  // One more than the deaths looked at, so that the level is not won while the last one falls.
  Open({EnemyType::BODYONLY_FLOAYER_ZOMBIE, EnemyType::BODYONLY_LOW_FLOAYER_ZOMBIE,
        EnemyType::BODYONLY_FLOAYER_ZOMBIE_LEVEL2, EnemyType::BODYONLY_FLOAYER_ZOMBIE});
  auto* floater = Next<FloaterZombie>();
  ASSERT_NE(floater, nullptr);
  run_->Frames(2);
  EXPECT_GT(floater->Position().y, Gunner().GetNode().Position().y + 3) << "it comes in from above";
  ASSERT_TRUE(
      run_->RunUntil([&] { return floater->fsm.CurrentState()->ID() == StateID::Z_Attack; }, 60 * 30));
  ASSERT_TRUE(UntilGunnerHurt(30)) << "a bomb reached him";

  // Paused, it hangs where it is.
  GameUIManager::Instance()->isPause = true;
  const Vec3 held = floater->Position();
  run_->Frames(30);
  EXPECT_NEAR(glm::distance(floater->Position(), held), 0, 1e-4f);
  GameUIManager::Instance()->isPause = false;

  // The balloon: it falls and lands on the road.
  const int counted = Enemies().TotalDeathEnemyCount;
  EXPECT_EQ(floater->GetHit(EnemyPart::BALLOON, 0.1f, floater->Position(), {-1, 0, 0}, 1, DamageType::buttle),
            1);
  run_->Frames(1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
  EXPECT_FALSE(floater->Balloon->ActiveSelf() || floater->Rope->ActiveSelf()) << "the balloon popped";
  EXPECT_FALSE(floater->Ballon->ActiveSelf()) << "and none flies off";
  ASSERT_TRUE(run_->RunUntil([&] { return floater->_animation->CurrentAnimationName() == "Down3"; }, 60 * 5))
      << "falls and lands";
  EXPECT_LT(floater->Position().y, Gunner().GetNode().Position().y + 1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1) << "counted once";

  // A body shot: it drifts on, rising.
  auto* second = Next<FloaterZombie>();
  ASSERT_NE(second, nullptr);
  run_->Frames(120);
  EXPECT_EQ(second->GetHit(EnemyPart::BODY, 1000, second->Position(), {-1, 0, 0}, 1, DamageType::buttle), 1);
  // It keeps its last step a frame, and rises ever faster.
  const auto rising = [&](const Node& node) {
    const float a = node.Position().y;
    run_->Frames(60);
    const float b = node.Position().y;
    run_->Frames(60);
    return (node.Position().y - b) - (b - a);
  };
  run_->Frames(1);
  EXPECT_GT(rising(second->GetNode()), 0.5f);

  // The rope: the freed balloon shows and rises away while the body falls.
  auto* third = Next<FloaterZombie>();
  ASSERT_NE(third, nullptr);
  run_->Frames(120);
  third->GetHit(EnemyPart::ROPE, 1, third->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  run_->Frames(1);
  ASSERT_TRUE(third->Ballon && third->Ballon->ActiveSelf());
  EXPECT_FALSE(third->Balloon->ActiveSelf() || third->Rope->ActiveSelf()) << "it left with the free balloon";
  EXPECT_GT(rising(*third->Ballon), 0);
  EXPECT_TRUE(run_->RunUntil([&] { return third->_animation->CurrentAnimationName() == "Down3"; }, 60 * 5))
      << "the body falls and lands";
  auto* last = Next<FloaterZombie>();
  ASSERT_NE(last, nullptr);
  last->GetHit(EnemyPart::HEAD, 1000, last->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
}

}  // namespace
}  // namespace holdout
