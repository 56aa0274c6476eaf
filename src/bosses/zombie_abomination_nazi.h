#pragma once

#include <string>
#include <vector>

#include "bosses/throwen_obj.h"
#include "bosses/zombie_abomination.h"

namespace holdout {

class RoutePointBase;

/// The missile titan: the titan's body, walking in until he steps on a special marker and firing
/// missiles at the survivors' vehicle from there. His kinds make a fight in steps: the first walks off
/// at half health, the second fires skills in turn, and the timed one cannot be worn down and leaves
/// when his time is up. Whatever his kind, his death ends the level's fighting.
class ZombieAbominationNazi final : public ZombieAbomination {
 public:
  /// The stroke he fires.
  enum class NaziTitanAttackType { Normal = 0, Skill1 = 1, Skill2 = 2 };

  static void Describe(Schema<ZombieAbominationNazi>& schema);

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void HitCheck() override;
  void TriggerCheck(Collider& collision) override;
  /// At a special marker: the stand against the first strike marker in reach.
  void TranlateToAtt();
  void OnDeath() override;

  void Attack() override;
  void AttackEnd() override;
  void PlayWeaponAttackSound() override;

  std::string FarAttack2Name = "farAttack2";
  std::string FarAttack3Name = "farAttack3";
  bool needLimit = false;
  float totalLimit = 0;
  float limitTimer = 0;
  int currSpecialPointIndex = 0;
  std::vector<Ref<RoutePointBase>> specialPointList;
  int thisTurnAttCount = 0;
  bool needBack = false;
  int normalAttackcCounter = 0;
  int specialAttackCounter = 0;
  NaziTitanAttackType attackType = NaziTitanAttackType::Normal;
  int currAttCount = 0;
  std::string attackName;
  bool isAttacking = false;

 protected:
  /// His own order: the leaving checks first; his stand alone counts the stroke timer.
  void Step() override;
  RoutePointBase* FindTarget(Vec3) const override { return nullptr; }
  void ResumeGait() override;
  /// The speed bands leave his stride alone.
  float WalkAnimatorSpeed() const override { return _animatorSpeed; }
  void EnterAttack() override;
  void AttackFrame() override;
  void LeaveAttack() override;
  void DrawReachAndTimer() override;
  /// Every death is told by his kill-all.
  void ReportDeath() override {}
  float AttackInterval() const override;

 private:
  bool StepOne() const;
  bool UsesSkills() const;
  /// Turns him round, with his art facing the way he now walks.
  void TurnAround();
  /// The next stroke's kind by the counters, and its clip started.
  void ChooseStroke();
  void Fire(ThrowenMissileType type, int index);
  void CheckLimit();
  void CheckStepOne();
  Routine TimeLimitDestroySelf(float time);
};

}  // namespace holdout
