#pragma once

// The five states of an animator-driven zombie, for the kinds that change one of them.

#include "zombies/zombie_runner.h"

namespace holdout {

/// Runs toward the markers in front of the survivors, jumping walls and climbing slopes.
class ZombieRunner::MoveState : public FSMState {
 public:
  MoveState(ZombieRunner* owner, float speed);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;

  /// A marker in reach: the strike, or the bomber's blast. True when the state changed.
  bool CheckTransition();
  void Move();
  void CheckDirt();

  ZombieRunner* target;
  float speed = 0;
};

/// Strikes the marker in reach on the clip's blow.
class ZombieRunner::AttState : public FSMState {
 public:
  explicit AttState(ZombieRunner* owner);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;
  void Att();

  ZombieRunner* target;
};

/// Dies by the killing hit's clip, or first burns, running to and fro.
class ZombieRunner::DeathState : public FSMState {
 public:
  explicit DeathState(ZombieRunner* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;
  void StartBurning();
  void CheckDirt();

  ZombieRunner* target;
  bool isBurning = false;
  Vec3 firstPoint{0, 0, 0};
  Vec3 secondPoint{0, 0, 0};
  float changeDirctTimer = 0;
  float changeDirctTime = 0;
};

/// Never entered: nothing asks for it.
class ZombieRunner::IdleState : public FSMState {
 public:
  explicit IdleState(ZombieRunner* owner);
  void DoUpdate() override {}

  ZombieRunner* target;
};

/// Staggers from a hit, or is knocked back by a heavy bullet, until the clip ends.
class ZombieRunner::HitState : public FSMState {
 public:
  explicit HitState(ZombieRunner* owner);
  void DoBeforeLeaving() override;
  void DoUpdate() override;

  ZombieRunner* target;
};

}  // namespace holdout
