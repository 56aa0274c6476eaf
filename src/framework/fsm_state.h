#pragma once

#include <map>

#include "framework/state_id.h"

namespace holdout {

class FSNSystem;

/// One state of a machine: its id, where its transitions lead, and what it does on entry, every
/// frame, on leaving and when its owner goes away. Owners nest their states and give them a `target`.
class FSMState {
 public:
  virtual ~FSMState() = default;

  StateID ID() const { return stateID; }
  void AddTransition(Transition trans, StateID id);
  void DeleteTransition(Transition trans);
  /// The state `trans` leads to, or `NullStateId`.
  StateID GetOutputState(Transition trans) const;

  virtual void DoBeforeEntering() {}
  virtual void DoBeforeLeaving() {}
  virtual void DoUpdate() = 0;
  virtual void DoDestroy() {}

 protected:
  friend class FSNSystem;

  StateID stateID = StateID::NullStateId;
  /// True until a deriving state clears it on its first entry, to do its one-time set-up there.
  bool firstSet = true;
  std::map<Transition, StateID> map;
  FSNSystem* fsm = nullptr;
};

}  // namespace holdout
