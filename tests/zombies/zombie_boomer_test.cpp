// The ghost bomber in the shipped game: it flies level through everything at the gunner and blows up
// on his hit box, or fades away when shot down.
#include <gtest/gtest.h>

#include "graphics/sprite_renderer.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_boomer.h"

namespace holdout {
namespace {

using GhostBomber = support::KindsLevel;

TEST_F(GhostBomber, FliesStraightThroughAndBlowsUpOnTheGunnerOnce) {
  // A third, so that the level is not won while the second fades.
  Open({EnemyType::BLUEMAN_BOOMER, EnemyType::BLUEMAN_BOOMER_LEVEL2, EnemyType::BLUEMAN_BOOMER});
  auto* bomber = Next<ZombieBoomer>();
  ASSERT_NE(bomber, nullptr);
  const Vec3 start = bomber->Position();
  run_->Frames(30);
  const Vec3 moved = bomber->Position() - start;
  EXPECT_LT(moved.x, -1) << "toward the gunner";
  EXPECT_NEAR(moved.x / 0.5f, -bomber->_speed, 0.1f) << "at its speed";
  EXPECT_NEAR(bomber->Position().y, start.y, 0.05f) << "level, whatever the ground";
  EXPECT_LT(bomber->clips.front()->GetColor().a, 0.7f) << "see-through";

  const float full = Gunner()._hp;
  ASSERT_TRUE(UntilGunnerHurt(20));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - bomber->_damage);
  EXPECT_TRUE(bomber->IsDeath());
  run_->Frames(120);
  EXPECT_FLOAT_EQ(Gunner()._hp, full - bomber->_damage) << "once";
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1);

  auto* second = Next<ZombieBoomer>();
  ASSERT_NE(second, nullptr);
  run_->Frames(30);
  EXPECT_EQ(second->GetHit(EnemyPart::HEAD, 1000, second->Position(), {-1, 0, 0}, 1, DamageType::buttle), 1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 2);
  const Ref<SpriteRenderer> look = second->clips.front();
  EXPECT_TRUE(run_->RunUntil([&] { return look && look->GetColor().a < 0; }, 60 * 3)) << "faded out";
}

}  // namespace
}  // namespace holdout
