// The ball turret in its arena, against the idle gunner and his pickup.
#include <gtest/gtest.h>

#include <string>

#include "animation/animator.h"
#include "bosses/boss_level.h"
#include "bosses/sperry_ball_turret_boss.h"
#include "bosses/throwen_bomb.h"
#include "bosses/throwen_missile.h"
#include "bosses/throwen_obj_manager.h"
#include "enemies/sheild_listener.h"
#include "flow/hud/game_ui_manager.h"
#include "scene/engine.h"
#include "scene/node.h"

namespace holdout {
namespace {

using Skill = SperryBallTurretBossAttackType;

class TurretGame : public support::BossLevel {
 protected:
  /// The turret of the only wave, once it has come.
  SperryBallTurretBoss* Come(EnemyType kind = EnemyType::SPERRY_BALL_TURRET_BOSS) {
    Open("7",
         "Waves { needWait: true Items { type: " + std::to_string(static_cast<int>(kind)) +
             " routeIndex: 1 timeToNext: 1 } }",
         1);
    return First<SperryBallTurretBoss>();
  }
  /// Runs, healing the gunner, until the condition holds; notes what hurt him.
  template <class Condition>
  bool Fight(Condition condition, int frames) {
    return run_->RunUntil(
        [&] {
          if (Gunner()._hp < Gunner()._maxHP) ++wounds;
          Gunner()._hp = Gunner()._maxHP;
          return condition();
        },
        frames);
  }
  /// Fights through the skill that runs or starts next, until the one after it starts; reports which
  /// it was and whether it hurt the gunner, whose wounds land after its clip: the missile flies on, the
  /// bomb falls.
  Skill NextSkillHurts(bool& hurt) {
    Fight([&] { return turret->moveState->isAttacking; }, 600);
    const Skill skill = turret->moveState->currAttackType;
    const int before = wounds;
    Fight([&] { return !turret->moveState->isAttacking; }, 900);
    Fight([&] { return turret->moveState->isAttacking; }, 600);
    hurt = wounds > before;
    return skill;
  }
  void Hit(float damage) {
    turret->GetHit(EnemyPart::BODY, damage, turret->Position(), {1, 0, 0}, 1, DamageType::buttle);
  }
  static bool ShieldUp(SperryBallTurretBoss& t) { return t.Shied && t.Shied->ActiveSelf(); }

  SperryBallTurretBoss* turret = nullptr;
  int wounds = 0;
};

// It rolls in untouchable, then takes turns with the missile and the bomb, each of which hurts the
// gunner; at 60% health it raises its shield and sweeps out firing, and the guns hurt him too; a
// broken shield sends the ball home at once; at 20% it sweeps once more, and never a third time.
TEST_F(TurretGame, ComesInUntouchableThenMissileBombAndTwoShieldedSweeps) {
  turret = Come();
  ASSERT_NE(turret, nullptr);
  EXPECT_TRUE(GameUIManager::Instance()->BossWarningCheck() == false) << "the boss banner shows";
  EXPECT_FALSE(turret->readyToWork);
  const float full = turret->_hp;
  Hit(1000);
  EXPECT_EQ(turret->_hp, full) << "no damage during its entry";
  ASSERT_TRUE(Fight([&] { return turret->readyToWork; }, 600));
  EXPECT_NEAR(turret->Position().x, 7, 0.01f) << "it hangs at marker 99";

  bool hurt = false;
  const Skill first = NextSkillHurts(hurt);
  EXPECT_TRUE(first == Skill::Missile || first == Skill::FallBomb);
  EXPECT_TRUE(hurt) << "the first skill hurts the gunner";
  const Skill second = NextSkillHurts(hurt);
  EXPECT_NE(second, first) << "missile and bomb take turns";
  EXPECT_TRUE(hurt) << "the second skill hurts the gunner";

  // Down to 60%: the next skill end brings on the sweep after 0.6 s.
  turret->_hp = turret->_maxHP * 0.6f;
  Fight([&] { return turret->moveState->currAttackType == Skill::Shoot; }, 900);
  ASSERT_EQ(turret->moveState->shootSkillCount, 1);
  Fight([&] { return turret->moveState->isAttacking; }, 120);
  EXPECT_TRUE(ShieldUp(*turret));
  EXPECT_TRUE(turret->animator->GetBool("shoot"));
  const float rest = turret->BallStartPoint.x;
  const int before = wounds;
  ASSERT_TRUE(Fight([&] { return turret->shootMoveBack; }, 900)) << "the sweep reaches its far end";
  EXPECT_LE(turret->animator->GetNode().Position().x, turret->MoveOverPoint->Position().x + 0.1f);
  EXPECT_GT(wounds, before) << "the guns hurt the gunner";
  ASSERT_TRUE(Fight([&] { return !turret->moveState->isAttacking; }, 900));
  EXPECT_FLOAT_EQ(turret->animator->GetNode().Position().x, rest) << "home at its rest point";
  EXPECT_TRUE(ShieldUp(*turret)) << "the shield stays up until it is broken";

  // Down to 20%: a second sweep; breaking its shield turns the ball back at once.
  turret->_hp = turret->_maxHP * 0.2f;
  Fight([&] { return turret->moveState->isAttacking && turret->moveState->currAttackType == Skill::Shoot; },
        1200);
  EXPECT_EQ(turret->moveState->shootSkillCount, 2);
  Fight([&] { return turret->animator->GetNode().Position().x < rest - 1; }, 300);
  turret->Shied->GetComponent<SheildListener>()->ShieldGetHit(turret->currShiedHP);
  EXPECT_FALSE(ShieldUp(*turret));
  EXPECT_TRUE(turret->shootMoveBack);
  EXPECT_FALSE(turret->animator->GetBool("shoot"));
  ASSERT_TRUE(Fight([&] { return !turret->moveState->isAttacking; }, 600));
  EXPECT_NE(turret->moveState->currAttackType, Skill::Shoot) << "no third sweep";
}

// Killed, by fire too, it breaks apart and is counted at once; with nothing left the level is won,
// counted once.
TEST_F(TurretGame, ItsDeathBreaksItApartAndWinsTheLevel) {
  turret = Come(EnemyType::SPERRY_BALL_TURRET_BOSS_LEVEL2);
  ASSERT_NE(turret, nullptr);
  EXPECT_TRUE(GameUIManager::Instance()->BossWarningCheck()) << "this kind comes without a warning";
  ASSERT_TRUE(Fight([&] { return turret->readyToWork; }, 600));
  turret->GetHit(EnemyPart::BODY, turret->_hp, turret->Position(), {1, 0, 0}, 1, DamageType::Burn);
  run_->Frames(1);
  EXPECT_EQ(turret->fsm.CurrentState(), turret->deathState.get());
  EXPECT_EQ(Enemies().EnemyCount(), 0) << "reported at once";
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1);
  for (const Ref<Node>& part : turret->Parts) EXPECT_FALSE(part->ActiveSelf()) << part->Name();
  turret->Attack(Skill::Missile);
  EXPECT_TRUE(ThrowenObjManager::Instance()->_throwens.empty()) << "no skill after death";
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1);
}

// Without its markers it still fights: on a stage with no marker 99 it hangs where it was made, and
// with its strike marker gone the missile and the bomb are skipped, not fired blind.
TEST_F(TurretGame, WithoutItsMarkersItHangsWhereItWasMadeAndSkipsItsShots) {
  Open("1", "Waves { needWait: true Items { type: 47 routeIndex: 1 timeToNext: 1 } }", 1);
  turret = First<SperryBallTurretBoss>();
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->startPos.Get(), &turret->GetNode());
  ASSERT_TRUE(Fight([&] { return turret->readyToWork; }, 600));
  turret->_hitTargetAgent = nullptr;
  turret->Attack(Skill::Missile);
  turret->Attack(Skill::FallBomb);
  EXPECT_TRUE(ThrowenObjManager::Instance()->_throwens.empty());
}

}  // namespace
}  // namespace holdout
