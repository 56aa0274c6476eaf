// The missile titan's steps on his road, against the idle gunner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/animator.h"
#include "bosses/boss_level.h"
#include "bosses/throwen_missile.h"
#include "bosses/throwen_obj_manager.h"
#include "bosses/zombie_abomination_nazi.h"
#include "scene/node.h"

namespace holdout {
namespace {

using Stroke = ZombieAbominationNazi::NaziTitanAttackType;

class MissileTitanGame : public support::BossLevel {
 protected:
  /// The titan of the only wave, once he has come and planted his feet.
  ZombieAbominationNazi* Plant(EnemyType kind, float limit = 15) {
    Open("6",
         "Waves { needWait: true Items { type: " + std::to_string(static_cast<int>(kind)) +
             " routeIndex: 1 timeToNext: 1 LimitTime: " + std::to_string(limit) + " } }",
         1);
    ZombieAbominationNazi* titan = First<ZombieAbominationNazi>();
    if (!titan || !run_->RunUntil([&] { return titan->InState(StateID::Z_Attack); }, 2400)) return nullptr;
    return titan;
  }
  static int MissilesInFlight() {
    int n = 0;
    for (const Ref<ThrowenObj>& thrown : ThrowenObjManager::Instance()->_throwens)
      n += thrown && dynamic_cast<ThrowenMissile*>(thrown.Get()) != nullptr;
    return n;
  }
  void Hit(ZombieAbominationNazi& titan, float damage) {
    titan.GetHit(EnemyPart::BODY, damage, titan.Position(), {1, 0, 0}, 1, DamageType::buttle);
  }
};

// At his marker the first step fires missiles that hurt the gunner; at half health he turns, stops
// the fight and walks off alive, spared by his own kill-all; his going wins the level, counted once.
TEST_F(MissileTitanGame, TheFirstStepFiresThenWalksOffAtHalfHealthAndEndsTheLevel) {
  ZombieAbominationNazi* titan = Plant(EnemyType::NAZI_TITAN_ZOMBIE_STEP1);
  ASSERT_NE(titan, nullptr);
  EXPECT_NEAR(titan->Position().x, 13, 1.5f) << "he stands at his special marker";
  EXPECT_GT(titan->_attackInvokeTimer, 0) << "his stroke timer waited while he walked";
  ASSERT_TRUE(run_->RunUntil([&] { return MissilesInFlight() > 0; }, 400));
  const float full = Gunner()._hp;
  EXPECT_TRUE(run_->RunUntil([&] { return Gunner()._hp < full; }, 600)) << "a missile lands";

  Hit(*titan, titan->_maxHP * 0.5f);
  run_->Frames(2);
  EXPECT_TRUE(titan->needBack);
  EXPECT_FALSE(titan->_isDeath) << "his kill-all spares him";
  EXPECT_TRUE(titan->InState(StateID::Z_Move));
  EXPECT_EQ(Enemies().EnemyCount(), 0);
  const float x = titan->Position().x;
  run_->Frames(60);
  EXPECT_GT(titan->Position().x, x) << "he walks off the way he came";
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1);
}

// No wound lasts on the timed titan, only a killing blow would; when his time is up he walks off.
TEST_F(MissileTitanGame, TheTimedTitanShrugsOffWoundsAndLeavesWhenHisTimeIsUp) {
  ZombieAbominationNazi* titan = Plant(EnemyType::NAZI_TITAN_ZOMBIE_TIMELIMIT, 60);
  ASSERT_NE(titan, nullptr);
  titan->totalLimit = titan->limitTimer + 2;
  Hit(*titan, titan->_maxHP * 0.9f);
  run_->Frames(1);
  EXPECT_EQ(titan->_hp, titan->_maxHP);
  EXPECT_FALSE(titan->needBack);
  ASSERT_TRUE(run_->RunUntil([&] { return titan->needBack; }, 200));
  EXPECT_GE(titan->limitTimer, titan->totalLimit);
  EXPECT_TRUE(titan->InState(StateID::Z_Move));
  EXPECT_EQ(Enemies().EnemyCount(), 0) << "counted as gone";
}

// The second step comes back at half health and fires single, single, dispersed, single, five
// clustered, single, dispersed; leaving the stand clears every stroke's clip.
TEST_F(MissileTitanGame, TheSecondStepFiresHisSkillsInTurn) {
  ZombieAbominationNazi* titan = Plant(EnemyType::NAZI_TITAN_ZOMBIE_STEP2);
  ASSERT_NE(titan, nullptr);
  EXPECT_FLOAT_EQ(titan->_hp, titan->_maxHP * 0.5f);
  // The stroke of his arrival, and the timed one that may already have followed it.
  std::vector<Stroke> strokes = {Stroke::Normal};
  if (titan->isAttacking) strokes.push_back(titan->attackType);
  bool wasAttacking = titan->isAttacking;
  ASSERT_TRUE(run_->RunUntil(
      [&] {
        Gunner()._hp = Gunner()._maxHP;
        if (titan->isAttacking && !wasAttacking) strokes.push_back(titan->attackType);
        wasAttacking = titan->isAttacking;
        return strokes.size() >= 7;
      },
      3600));
  const std::vector<Stroke> expected = {Stroke::Normal, Stroke::Normal, Stroke::Skill1, Stroke::Normal,
                                        Stroke::Skill2, Stroke::Normal, Stroke::Skill1};
  EXPECT_EQ(strokes, expected);

  titan->animator->SetBool("farAttack3", true);
  titan->_hitTargetAgent = nullptr;
  titan->Attack();
  run_->Frames(1);
  EXPECT_TRUE(titan->InState(StateID::Z_Move)) << "his target gone, he walks on";
  for (const char* clip : {"attack", "farAttack", "farAttack2", "farAttack3"})
    EXPECT_FALSE(titan->animator->GetBool(clip)) << clip;
}

}  // namespace
}  // namespace holdout
