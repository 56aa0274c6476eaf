// The balloon floater in the shipped game: it flies in from beyond the view, circles over the gunner
// dropping gas bottles on him, and falls when its balloon is shot.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "zombies/kinds_level.h"
#include "zombies/zombie_floater.h"

namespace holdout {
namespace {

using Floater = support::KindsLevel;

TEST_F(Floater, CirclesOverTheGunnerDropsBottlesAndFallsWhenItsBalloonIsShot) {
  Open({EnemyType::FLOATER_ZOMBIE, EnemyType::FLOATER_LOW_ZOMBIE, EnemyType::FLOATER_ZOMBIE_LEVEL2});
  auto* floater = Next<ZombieFloater>();
  ASSERT_NE(floater, nullptr);
  run_->Frames(2);
  const Vec3 start = floater->Position();
  EXPECT_GT(start.y, -6.3f + 3) << "it comes in from above the road";
  ASSERT_TRUE(run_->RunUntil([&] { return floater->InState(StateID::Z_Attack); }, 60 * 30));
  ASSERT_TRUE(UntilGunnerHurt(20)) << "a bottle reached him";
  EXPECT_GT(floater->Position().y, Gunner().GetNode().Position().y) << "dropped from above";

  const int counted = Enemies().TotalDeathEnemyCount;
  EXPECT_EQ(floater->GetHit(EnemyPart::BALLOON, 0.1f, floater->Balloon->Position(), {-1, 0, 0}, 1,
                            DamageType::buttle),
            1)
      << "any bullet on the balloon kills";
  run_->Frames(1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
  ASSERT_TRUE(run_->RunUntil([&] { return floater->Position().y < -5.8f; }, 60 * 4)) << "falls to the road";
  run_->Frames(30);
  EXPECT_GT(floater->Position().y, -7) << "and lands on it";

  auto* second = Next<ZombieFloater>();
  ASSERT_NE(second, nullptr);
  run_->Frames(60);
  EXPECT_EQ(second->GetHit(EnemyPart::HEAD, 1000, second->Position(), {-1, 0, 0}, 1, DamageType::buttle), 1);
  run_->Frames(60);
  EXPECT_GT(second->Position().y, -5) << "drifts on, rising, and never falls";
  EXPECT_FALSE(second->SelfBody->ActiveSelf());
  Next<ZombieFloater>()->GetHit(EnemyPart::ROPE, 1, {}, {-1, 0, 0}, 1, DamageType::buttle);
  EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 120));
}

// A heavy pellet's push holds the floater in its hit state, off its arcs, until its knock-back clip
// ends; it then circles on from where it hangs. A plain bullet only flinches it.
TEST_F(Floater, AHeavyPushHoldsItOffItsArcsUntilTheKnockBackEnds) {
  Open({EnemyType::FLOATER_ZOMBIE});
  auto* floater = Next<ZombieFloater>();
  ASSERT_NE(floater, nullptr);
  ASSERT_TRUE(run_->RunUntil([&] { return floater->InState(StateID::Z_Attack); }, 60 * 30));
  const auto hit = [&](DamageType kind) {
    floater->GetHit(EnemyPart::BODY, 0.01f, floater->Position(), {-1, 0, 0}, 0.4f, kind);
    run_->Frames(1);
  };
  hit(DamageType::buttle);
  EXPECT_TRUE(floater->InState(StateID::Z_Attack)) << "a flinch does not stop it";

  hit(DamageType::physicsBullet);
  ASSERT_TRUE(floater->InState(StateID::Z_BeHit));
  run_->Frames(1);
  const Vec3 held = floater->Position();
  run_->Frames(20);
  EXPECT_TRUE(floater->InState(StateID::Z_BeHit));
  EXPECT_LT(glm::distance(floater->Position(), held), 0.5f) << "no arc step while knocked back";
  ASSERT_TRUE(run_->RunUntil([&] { return floater->InState(StateID::Z_Attack); }, 60)) << "the clip's end";
  run_->Frames(30);
  EXPECT_GT(glm::distance(floater->Position(), held), 0.5f) << "circling again";
}

}  // namespace
}  // namespace holdout
