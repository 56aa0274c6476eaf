#pragma once

// The four states of a route-walking zombie, for the kinds that change one of them.

#include "enemies/burning_run.h"
#include "enemies/route_walker_zombie.h"

namespace holdout {

/// Walks from waypoint to waypoint towards the survivor, or slides down a steep segment.
class RouteWalkerZombie::MoveState : public FSMState {
 public:
  explicit MoveState(RouteWalkerZombie* owner);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;
  void DoDestroy() override;

  /// The route step at a reached waypoint: false when no survivor is left to walk to.
  bool FindWay();
  /// The facing and animation of the current segment.
  void CheckDirt();
  void Move();
  void CheckTransition();

  RouteWalkerZombie* target;
  float speed = 0;
};

/// Strikes the survivor in reach with a looping attack.
class RouteWalkerZombie::AttState : public FSMState {
 public:
  explicit AttState(RouteWalkerZombie* owner);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;
  void DoDestroy() override;

  /// An animation event: the strike lands when it is the attack event and the survivor is in reach.
  void Att(const TrackEntry& entry, const ClipEvent& event);
  /// After a pass of the attack: back to walking once the survivor is dead or out of reach.
  void CheckTransitionToWalk();

  RouteWalkerZombie* target;

 private:
  void Unregister();
  int eventListener_ = 0;
};

/// Falls by the animation of the killing hit, or first burns, staggering to and fro.
class RouteWalkerZombie::DeathState : public FSMState, public BurningRun {
 public:
  explicit DeathState(RouteWalkerZombie* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  void StartBurning();
  /// The fire on the burning body.
  void AddFire();
  void CheckDirt();

  RouteWalkerZombie* target;
  bool isBurning = false;
};

/// Stands with no survivor to walk to, watching its reach.
class RouteWalkerZombie::IdleState : public FSMState {
 public:
  explicit IdleState(RouteWalkerZombie* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  RouteWalkerZombie* target;
};

}  // namespace holdout
