#pragma once

#include <map>

#include "framework/fsm_state.h"

namespace holdout {

/// The finite-state machine of the game flow, the enemies and the survivors. The owner drives the
/// current state every frame; states call `fsm->PerformTransition`. Misuse is logged and changes nothing.
class FSNSystem {
 public:
  FSMState* CurrentState() const { return currentState; }
  StateID PreState() const { return preState; }
  void SetPreState(StateID id) { preState = id; }

  void AddState(FSMState* state);
  void DeleteState(FSMState* state);
  /// Enters the first state: its entry runs before it becomes current.
  void Start(StateID id);
  /// Leaves the current state for the one that it maps `trans` to.
  void PerformTransition(Transition trans);

 private:
  void Enter(StateID id);

  std::map<StateID, FSMState*> states;
  FSMState* currentState = nullptr;
  StateID preState = StateID::NullStateId;
  bool starting = false;                             // inside Start's first entry
  Transition deferred = Transition::NullTransition;  // asked for during that entry
};

}  // namespace holdout
