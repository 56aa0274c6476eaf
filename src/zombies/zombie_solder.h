#pragma once

#include <memory>

#include "zombies/zombie_walker.h"

namespace holdout {

class Template;

/// The zombie with a gun: it walks until a survivor's marker is in its long reach, then shoots at it
/// from its muzzle, walking on a little between bursts while the target is neither near nor far.
class ZombieSolder final : public ZombieWalker {
 public:
  static void Describe(Schema<ZombieSolder>& schema);

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void ChangeToMoveState() override;
  void HitCheck() override;
  void CheckLand() override;

  void Attack() override;
  void AttackEnd() override;
  void PlayWeaponAttackSound() override;
  void OnLand() override;

  void Fire();
  void CreateShell();
  void FlashFireImagePlay();

  float MinAttackRange = 0;
  float AttackMovingTime = 0;
  bool isMan = true;
  std::shared_ptr<Template> ThrowGo;
  std::shared_ptr<Template> Shell;
  Ref<Node> Flash;
  Ref<Node> ShootPoint;
  Ref<Node> ShootTargetPoint;
  Ref<Node> ShellPoint;
  Ref<Node> ShellTragetPoint;
  /// Seconds walked since the move state was entered, and whether that walk is timed.
  float changeTimer = 0;
  bool needChangeByTime = false;

 protected:
  void Step() override;
  bool Walks() const override { return true; }
  RoutePointBase* FindTarget(Vec3 foot) const override;
  bool ReachTarget() override;
  void ResumeGait() override { SetBool(RunName, true); }
  void AttackFrame() override {}
  void EnterMove() override;
  void MoveFrame() override;
  void DeathReaction(float& delay) override;
  void ReportDeath() override;

 private:
  /// The 2D distance to the marker it aims at, or a negative one without a marker.
  float TargetDistance() const;
  bool InBand(float d) const { return d > MinAttackRange && d < MaxAttackRange; }
  bool Rising() const { return static_cast<bool>(_carringTombstone); }
};

/// The soldier's clip events.
class ZombieSolderListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieSolderListener>& schema);

 private:
  void Nothing() {}
};

}  // namespace holdout
