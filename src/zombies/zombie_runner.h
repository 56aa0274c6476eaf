#pragma once

#include <memory>

#include "zombies/zombie_walker.h"

namespace holdout {

class GhostSprite;
class Template;

/// The zombie that runs along the ground at the survivors' markers and strikes them, loses arms to
/// hits and dies into a ragdoll. Its kinds rage, raise a shield, split, throw clubs from afar or blow
/// themselves up at the first marker.
class ZombieRunner : public ZombieWalker {
 public:
  static void Describe(Schema<ZombieRunner>& schema);

  void SetDerivatives(float hp) override;
  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void ChangeToMoveState() override;
  void ProductDerivatives(DerivativesType type) override;
  void ShieldPhysics() override;
  void ArmGetHit(float damage, bool isLeft) override;
  void ShieldDeath() override;

  void Attack() override;
  void AttackEnd() override;
  void PlayWeaponAttackSound() override;

  /// The suicide bomber's blast at its first marker.
  void BombActive();

  bool canRage = false;
  bool canJumpOverSimpleObs = false;
  Ref<EnemyAttackPoint> ignoreAttackPoint;
  bool canFarAttackMode = false;
  std::shared_ptr<Template> ThrowenObj;
  Ref<Node> FarAttPart;
  bool canDivide = false;
  Ref<GhostSprite> ghost;
  float divideTime = 0;
  Ref<Node> Boomer;
  Ref<Node> BombPoint;

 protected:
  void Step() override;
  void StepAlways() override;
  void KindStep() override;
  RoutePointBase* FindTarget(Vec3 foot) const override;
  /// A barricade that may be jumped is jumped, once, and never struck.
  bool PassOver(EnemyAttackPoint& marker) override;
  bool ReachTarget() override;
  void Strike() override;
  void DeathReaction(float& delay) override;

 private:
  void SetUpKind();
  void CheckRage();
  void Divide();
  void ThrowClubs();
  void HideShield();
  void SetHitColliders(bool enabled);
};

/// The runner's clip-event relay.
class ZombieRunnerListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieRunnerListener>& schema);
};

}  // namespace holdout
