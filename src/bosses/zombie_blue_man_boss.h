#pragma once

#include <vector>

#include "zombies/zombie_runner.h"

namespace holdout {

class RoutePointBase;

/// The blue man: he blinks in from the right two units at a time until he reaches the level's
/// signed marker, then turns and fights without ever striking himself: he pauses, blinks between the
/// other special markers leaving pairs of small blue men, or calls up a blue bomber, never the same
/// stage twice in a row. His death ends the level's spawning and kills everyone else.
class ZombieBlueManBoss final : public ZombieRunner {
 public:
  /// The stages of the fight.
  enum class AttackType { Idle = 1, Move = 2, Att = 3 };

  static void Describe(Schema<ZombieBlueManBoss>& schema);

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void ProductDerivatives(DerivativesType type) override;
  void TriggerCheck(Collider& collision) override;
  void OnDeath() override;

  void Attack() override;
  void PlayWeaponAttackSound() override;

  /// A trail from where he stands to `targetPos`, and he is there at once.
  void ProductGhostAndMove(const Vec3& targetPos, float density);

  int lastMoveIndex = -1;
  std::vector<Ref<RoutePointBase>> movePoints;
  bool fightStarted = false;
  float ghostMoveInvokeStep1 = 1;
  float ghostMoveDistStep1 = 2;
  float step2Idel = 0.5f;
  float ghostMoveInvokeStep2 = 0.75f;
  int ghostMoveCountStep2 = 3;
  float ghostMoveInvokeTimer = 0;
  AttackType currAttType = AttackType::Move;
  bool isAttacking = false;
  float step2IdelTimer = 0;
  int moveCount = 0;
  float step2MoveTimer = 0;

 protected:
  void Update() override;
  bool Walks() const override { return true; }
  bool ChecksLeftBehind() const override { return false; }
  void MoveFrame() override;
  /// Walking finds nothing to strike: only the signed marker starts the fight.
  RoutePointBase* FindTarget(Vec3) const override { return nullptr; }
  void EnterAttack() override;
  void AttackFrame() override;
  void LeaveAttack() override;

 private:
  bool SecondLevel() const;
  void PlaySpawnVoice();
  void Blink();
  void ChangeStage();
};

/// The blue man's clip-event relay.
class ZombieBlueManBossListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieBlueManBossListener>& schema);
};

}  // namespace holdout
