#pragma once

#include <memory>
#include <string>

#include "zombies/animator_enemy.h"

namespace holdout {

class Ragdoll;
class RoutePointBase;
enum class RemovableBodyPart;

/// An animator-driven zombie that walks the ground on its physics body: toward the strike markers in
/// front of the survivors, over walls and up slopes, off edges and markers, staggering when hit and
/// striking what it reaches. The kinds change its reach, gait, strike and death.
class ZombieWalker : public AnimatorEnemy {
 public:
  class MoveState;
  class AttState;
  class HitState;

  static void Describe(Schema<ZombieWalker>& schema);

  ZombieWalker();
  ~ZombieWalker() override;

  void StartParachute() override;
  void EndParachute() override;
  void SetBodyFree() override;
  void HitCheck() override;
  void Fall() override;
  void CheckLandWhenCatch() override;
  void OnDown() override;
  void CheckLand() override;

  void OnLand() override;
  void DieEnd() override;

  void RemovePart(RemovableBodyPart part, Vec2 pos, float power);
  /// Whether the walker is well inside what the camera shows (always, without a camera). A walker
  /// that stands or shoots from out of sight could never be shot back, and its level never won.
  bool InView() const;

  Ref<Node> Ragdoll;
  std::string DieKickBackName = "dieKickback";
  std::string DieKickforwardName = "dieKickforward";
  std::string PatrolName = "patrol";
  std::string AirbornName = "airborn";
  std::string KickBackwardsName = "kickBackwards";
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<AttState> attState;
  std::unique_ptr<IdleState> idleState;
  std::unique_ptr<HitState> hitState;

 protected:
  /// The five states, started walking.
  void InitFSM();
  void Step() override;

  /// Whether the walker walks now: the kinds that stand wait until they are shot, but only once
  /// they are in view.
  virtual bool Walks() const { return needMove || !InView(); }
  virtual bool ChecksLeftBehind() const { return true; }
  virtual bool ChecksStuckLanding() const { return true; }
  /// The kind's own part of the frame, after the landing.
  virtual void KindStep() {}
  /// The marker the walker would strike from its feet.
  virtual RoutePointBase* FindTarget(Vec3 foot) const;
  /// A marker in reach that the walker passes instead of striking: none, by default.
  virtual bool PassOver(EnemyAttackPoint& /*marker*/) { return false; }
  /// A marker in reach: the strike, by default. True when the state changed.
  virtual bool ReachTarget();
  /// Gait on: running, and walking unless raging.
  virtual void ResumeGait();
  virtual void StopGait();
  virtual void EnterAttack();
  virtual void AttackFrame();
  virtual void LeaveAttack();
  /// The blow of the strike clip, on a marker within reach.
  virtual void Strike();
  /// On every entry of the move state, before its facing step.
  virtual void EnterMove() {}
  /// A frame of the move state: the target check, then the walk.
  virtual void MoveFrame();

  /// Two distinct limbs torn off by a blast, by the kind's order of the four draws.
  void RemoveAll(Vec2 pos, float power, const RemovableBodyPart (&byDraw)[4]);

  /// Off the ground: the flag, the clip and, for a jump, its sound.
  void TakeOff(bool withSound);
  /// A frame's walk at `speed`; a wall ahead makes the walker jump, or stops it when `jumpWalls` is off.
  void Walk(float speed, bool jumpWalls, bool face);
  /// The ragdoll's component, when the walker has one.
  holdout::Ragdoll* Loose() const;
  /// The body let go, and the ragdoll shown once.
  void TurnLoose();
  Vec3 Foot() const;

 protected:
  /// A jump marker's take-off, once.
  void CheckJump();

 private:
  void LandBugCheck();

  friend class MoveState;
  friend class AttState;
  friend class HitState;
};

/// Walks toward the markers until one is in reach.
class ZombieWalker::MoveState : public FSMState {
 public:
  MoveState(ZombieWalker* owner, float speed);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;
  bool CheckTransition();
  void CheckDirt();

  ZombieWalker* target;
  float speed = 0;
};

/// Strikes what it reached.
class ZombieWalker::AttState : public FSMState {
 public:
  explicit AttState(ZombieWalker* owner);
  void DoBeforeEntering() override { target->EnterAttack(); }
  void DoBeforeLeaving() override { target->LeaveAttack(); }
  void DoUpdate() override { target->AttackFrame(); }

  ZombieWalker* target;
};

/// Staggers from a hit, or is knocked back by a heavy bullet, until its clip ends.
class ZombieWalker::HitState : public FSMState {
 public:
  explicit HitState(ZombieWalker* owner);
  void DoBeforeLeaving() override;
  void DoUpdate() override;

  ZombieWalker* target;
};

}  // namespace holdout
