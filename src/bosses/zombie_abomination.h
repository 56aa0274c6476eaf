#pragma once

#include <memory>
#include <string>

#include "zombies/zombie_walker.h"

namespace holdout {

class Template;

/// The titan: a giant who walks at the survivors and, while healthy, stops far off to throw rocks at
/// their vehicle. Badly hurt he rages for good: faster, striking every second, slamming the marker in
/// front of him instead of throwing. As a boss his death ends the level's fighting.
class ZombieAbomination : public ZombieWalker {
 public:
  static void Describe(Schema<ZombieAbomination>& schema);

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void HitCheck() override;
  void OnDeath() override;
  void CheckLand() override;
  void GetHitByPhysics(float) override {}

  void Attack() override;
  void PlayWeaponAttackSound() override;
  void PlayFootstepSound();

  std::shared_ptr<Template> ThrowObj;
  Ref<Node> ThrowPos;
  std::string FarAttackName = "farAttack";
  float farAttackRange = 0;
  float farAttackMaxRange = 30;

 protected:
  bool Walks() const override { return true; }
  float JumpVolume() const override { return 1; }
  /// His own order: the timer after the state's step, the rage before the fall, the jump last.
  void Step() override;
  /// Whether he is free of any carrier, and so lands, falls and jumps by himself.
  bool Free() const { return !_isWaittingForCar && !_isCarring; }
  RoutePointBase* FindTarget(Vec3 foot) const override;
  bool ReachTarget() override;
  void EnterAttack() override;
  void AttackFrame() override;
  void LeaveAttack() override;
  void DeathReaction(float& delay) override;
  /// He walks first, then looks for a marker.
  void MoveFrame() override;
  void ReportDeath() override;

  /// The reach at which he starts throwing and the wait before his first stroke, drawn at set-up in
  /// his kind's order.
  virtual void DrawReachAndTimer();
  /// The interval between two strokes by kind, before the rage.
  virtual float AttackInterval() const;
  /// The bool of the stroke he makes now.
  const std::string& StrokeName() const { return _isRaging ? AttackName : FarAttackName; }
  /// Back to walking when the marker is gone or out of the stroke's reach; true when he went.
  bool LoseTargetOutOfReach(float reach);
  void ThrowStone();

 private:
  void CheckRage();
};

/// The titans' clip-event relay, with their footfalls and their two attack sounds.
class ZombieAbominationListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieAbominationListener>& schema);

 private:
  void KickSound();
  void Footstep();
};

}  // namespace holdout
