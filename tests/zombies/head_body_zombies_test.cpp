// The charger and the crawler in the shipped game, at the idle gunner of stage 1.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "physics/collider.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_charger.h"
#include "zombies/zombie_crawler.h"

namespace holdout {
namespace {

using HeadBodyZombies = support::KindsLevel;

// Both kinds reach the gunner and hurt him, and die by head, body, blast and fire, each counted once.
TEST_F(HeadBodyZombies, ChargersAndCrawlersReachTheGunnerAndDieEveryWay) {
  const EnemyType kinds[] = {EnemyType::ZOMBIE_CHARGER, EnemyType::ZOMBIE_CHARGER_HIGH,
                             EnemyType::ZOMBIE_CHARGER_LEVEL2, EnemyType::ZOMBIE_CHARGER_LEVEL2_HIGH,
                             EnemyType::ZOMBIE_CRAWLER};
  const DamageType deaths[] = {DamageType::buttle, DamageType::boom, DamageType::Burn, DamageType::buttle,
                               DamageType::buttle};
  Open(std::vector<EnemyType>(std::begin(kinds), std::end(kinds)));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(std::string(NameOf(kinds[i])));
    auto* zombie = Next<HeadBodyZombie>();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->_type, kinds[i]);
    Gunner()._hp = Gunner()._maxHP;
    EXPECT_TRUE(UntilGunnerHurt(70)) << "stopped at x " << zombie->Position().x;
    EXPECT_NEAR(zombie->Position().y, -6.3f, 0.4f) << "on the road";
    const int counted = Enemies().TotalDeathEnemyCount;
    const EnemyPart part = i == 0 ? EnemyPart::HEAD : EnemyPart::BODY;
    EXPECT_EQ(zombie->GetHit(part, 10000, zombie->Position() + Vec3(0, 2, 0), {-1, 0, 0}, 2, deaths[i]), 1);
    run_->Frames(2);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
    run_->Frames(120);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1) << "counted once";
  }
}

// A charger stands through its wind-up, then gains 0.12 of speed a frame up to 4, strikes once by its
// sensor, hops back and waits for the next charge; dead, it strikes no one.
TEST_F(HeadBodyZombies, TheChargeWindsUpGainsSpeedByTheFrameAndStrikesOnce) {
  Open({EnemyType::ZOMBIE_CHARGER});
  auto* charger = Next<ZombieCharger>();
  ASSERT_NE(charger, nullptr);
  ASSERT_TRUE(run_->RunUntil([&] { return charger->InState(StateID::Z_Attack); }, 60 * 40));
  EXPECT_GE(charger->Position().x - Gunner().GetNode().Position().x, 5) << "it stops far off";
  ASSERT_TRUE(run_->RunUntil([&] { return charger->currChargerSpeed > 0; }, 60 * 5));
  const float first = charger->currChargerSpeed;
  run_->Frames(1);
  EXPECT_NEAR(charger->currChargerSpeed - first, 0.12f, 1e-4f);
  const float full = Gunner()._hp;
  ASSERT_TRUE(UntilGunnerHurt(5));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - charger->_damage);
  EXPECT_FLOAT_EQ(charger->currChargerSpeed, 0) << "the charge starts again from standstill";
  EXPECT_FALSE(charger->active);
  run_->Frames(30);
  EXPECT_FLOAT_EQ(Gunner()._hp, full - charger->_damage) << "one blow a charge";

  charger->GetHit(EnemyPart::HEAD, 10000, charger->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  charger->active = true;
  const float before = Gunner()._hp;
  run_->Frames(180);
  EXPECT_FLOAT_EQ(Gunner()._hp, before) << "a dead charger hurts no one";
}

}  // namespace
}  // namespace holdout
