// The blue boss on his road, against the idle gunner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/boss_level.h"
#include "bosses/zombie_blue_man_boss.h"
#include "flow/hud/game_ui_manager.h"
#include "scene/node.h"

namespace holdout {
namespace {

constexpr const char* kBossWave = "Waves { needWait: true Items { type: 45 routeIndex: 1 timeToNext: 1 } }";

class BlueBossGame : public support::BossLevel {
 protected:
  /// Runs, keeping the gunner alive, until the condition holds; notes whether he was hurt.
  template <class Condition>
  bool Fight(Condition condition, int frames) {
    return run_->RunUntil(
        [&] {
          if (Gunner()._hp < Gunner()._maxHP) hurt = true;
          Gunner()._hp = Gunner()._maxHP;
          return condition();
        },
        frames);
  }
  /// Sends the boss into his blink stage now.
  void BlinkStageNow() {
    boss->currAttType = ZombieBlueManBoss::AttackType::Move;
    boss->isAttacking = false;
    boss->_attackInvokeTimer = 0;
  }
  /// Hits him on the body where he stands.
  void Hit(float damage, DamageType kind) {
    boss->GetHit(EnemyPart::HEAD, damage, boss->Position(), {1, 0, 0}, 1, kind);
  }

  ZombieBlueManBoss* boss = nullptr;
  bool hurt = false;
};

// He waits out the banner unhurt, blinks 2 units at a time, walks on when pushed back on his way,
// turns at his signed marker, opens with three blinks that leave six blue men in pairs, later calls up
// a bomber while his men hurt the gunner, and his death kills them all and wins the level, which
// counts him alone.
TEST_F(BlueBossGame, BlinksInFightsAmongHisMarkersAndHisDeathWinsTheLevel) {
  Open("4", kBossWave, 1);
  boss = First<ZombieBlueManBoss>();
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->readyToWork) << "the warning holds him";
  const float fullHP = boss->_hp;
  Hit(1000, DamageType::buttle);
  EXPECT_EQ(boss->_hp, fullHP) << "no damage before he is ready";
  ASSERT_TRUE(run_->RunUntil([&] { return boss->readyToWork; }, 600));

  Hit(1, DamageType::physicsBullet);
  ASSERT_TRUE(Fight([&] { return boss->InState(StateID::Z_BeHit); }, 10));
  ASSERT_TRUE(Fight([&] { return boss->InState(StateID::Z_Move); }, 300)) << "pushed back, he walks on";

  const float facing = boss->GetNode().LocalScale().x;
  float biggestStep = 0;
  float lastX = boss->Position().x;
  ASSERT_TRUE(Fight(
      [&] {
        biggestStep = std::max(biggestStep, lastX - boss->Position().x);
        lastX = boss->Position().x;
        return boss->InState(StateID::Z_Attack);
      },
      1200));
  EXPECT_NEAR(biggestStep, 2, 0.2f) << "a blink is a jump of 2";
  EXPECT_NEAR(boss->Position().x, 11, 2) << "he stops at the signed marker";
  EXPECT_EQ(boss->GetNode().LocalScale().x, -facing) << "and turns";
  ASSERT_EQ(boss->movePoints.size(), 3u);

  ASSERT_TRUE(Fight([&] { return CountOf(EnemyType::BLUEMAN_NORMAL) >= 6; }, 300));
  EXPECT_EQ(CountOf(EnemyType::BLUEMAN_NORMAL), 6);
  const float x = boss->Position().x;
  EXPECT_TRUE(x == 5 || x == 9 || x == 14.5f) << "he ends on an unsigned marker, at x " << x;

  ASSERT_TRUE(Fight([&] { return CountOf(EnemyType::BLUEMAN_BOOMER) >= 1; }, 2400)) << "the summoning";
  ASSERT_TRUE(Fight([&] { return hurt; }, 900)) << "his men reach the gunner";

  Hit(100000, DamageType::buttle);
  ASSERT_TRUE(run_->RunUntil([&] { return Enemies().EnemyCount() == 0; }, 600)) << "his death kills them all";
  const int deaths = Enemies().TotalDeathEnemyCount;
  EXPECT_EQ(deaths, 1) << "his blue men are his, not the level's: the count is the level's total";
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
  run_->Frames(240);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths) << "his death counts once";
}

// A blink stage always ends: with one marker left he lands on it again and again, with none he stays
// where he is; either way each landing leaves its pair of blue men.
TEST_F(BlueBossGame, ABlinkStageEndsWithOneMarkerOrNone) {
  Open("4", kBossWave, 1);
  boss = First<ZombieBlueManBoss>();
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(Fight([&] { return boss->InState(StateID::Z_Attack); }, 1800));
  for (size_t markers : {1u, 0u}) {
    SCOPED_TRACE(markers);
    boss->movePoints.resize(markers);
    boss->lastMoveIndex = 0;
    const Vec3 expected = markers ? boss->movePoints[0]->GetNode().Position() : boss->Position();
    const int before = CountOf(EnemyType::BLUEMAN_NORMAL);
    BlinkStageNow();
    ASSERT_TRUE(Fight([&] { return CountOf(EnemyType::BLUEMAN_NORMAL) >= before + 6; }, 400));
    EXPECT_NEAR(boss->Position().x, expected.x, 1e-4f);
  }
}

// The later levels' blue boss is ready at once, without the warning, so he never announces himself;
// his stages come quicker, and he calls up the later levels' blue men and bomber.
TEST_F(BlueBossGame, TheLaterBlueBossStartsAtOnceAndCallsUpTheLaterBlueMen) {
  Open("4", "Waves { needWait: true Items { type: 86 routeIndex: 1 timeToNext: 1 } }", 1);
  boss = First<ZombieBlueManBoss>();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->readyToWork);
  EXPECT_TRUE(GameUIManager::Instance()->BossWarningCheck()) << "no banner";
  EXPECT_FLOAT_EQ(boss->_attackNextInvoke, 1.5f);
  ASSERT_TRUE(Fight([&] { return CountOf(EnemyType::BLUEMAN_NORMAL_LEVEL2) >= 6; }, 1800));
  EXPECT_EQ(CountOf(EnemyType::BLUEMAN_NORMAL), 0);
  ASSERT_TRUE(Fight([&] { return CountOf(EnemyType::BLUEMAN_BOOMER_LEVEL2) >= 1; }, 2400));
  EXPECT_EQ(CountOf(EnemyType::BLUEMAN_BOOMER), 0);
}

}  // namespace
}  // namespace holdout
