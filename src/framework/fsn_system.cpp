/*
 * Implements a state machine in which each state maps transitions to state ids and the machine
 * maps ids to states. A transition is therefore resolved in two steps, first by the current state
 * and then by the machine. The machine stores plain pointers and never deletes them, so a state
 * must outlive its use here. States are added first, Start enters one of them, and
 * PerformTransition moves on from there.
 */
#include "framework/fsn_system.h"

#include <utility>

#include "framework/qeth_debug.h"

namespace holdout {

void FSMState::AddTransition(Transition trans, StateID id) {
  if (trans == Transition::NullTransition || id == StateID::NullStateId) {
    Qeth_Debug::LogError("Transition or stateid is null");
    return;
  }
  // The first target wins: to redirect a transition, delete it before adding it again.
  if (map.contains(trans)) {
    Qeth_Debug::LogError("Stade " + ToString(stateID) + " is already has transition " + ToString(trans));
    return;
  }
  map[trans] = id;
}

void FSMState::DeleteTransition(Transition trans) {
  if (map.erase(trans) == 0)
    Qeth_Debug::LogWarning("The transition " + ToString(trans) + " you want to delete is not exist in map!");
}

StateID FSMState::GetOutputState(Transition trans) const {
  const auto found = map.find(trans);
  return found == map.end() ? StateID::NullStateId : found->second;
}

void FSNSystem::AddState(FSMState* state) {
  if (!state) {
    Qeth_Debug::LogError("The state you want to add is null.");
    return;
  }
  // The id is the map key, so a state has to set its stateID before it is added.
  if (states.contains(state->stateID)) {
    Qeth_Debug::LogError("The state " + ToString(state->stateID) +
                         " you want to add has already been added.");
    return;
  }
  state->fsm = this;
  states[state->stateID] = state;
}

void FSNSystem::DeleteState(FSMState* state) {
  if (!state) {
    Qeth_Debug::LogError("The state you want to delete is null.");
    return;
  }
  if (states.erase(state->stateID) == 0)
    Qeth_Debug::LogError("The state " + ToString(state->stateID) + " you want to delete is not exist.");
}

void FSNSystem::Start(StateID id) {
  const auto found = states.find(id);
  if (found == states.end()) {
    Qeth_Debug::LogError("The state " + ToString(id) + " is not exist in th frame.");
    return;
  }
  starting = true;
  // During this call CurrentState() still returns the previous value, which is null on the first
  // start.
  found->second->DoBeforeEntering();
  currentState = found->second;
  starting = false;
  // A state may ask to move on while it is being entered; that waits until it is current.
  if (const Transition trans = std::exchange(deferred, Transition::NullTransition);
      trans != Transition::NullTransition)
    PerformTransition(trans);
}

void FSNSystem::PerformTransition(Transition trans) {
  if (trans == Transition::NullTransition) {
    Qeth_Debug::LogError("NullTransition is not allow for translate.");
    return;
  }
  // Only one request is remembered: a second one made during the same entry replaces the first.
  if (starting) {
    deferred = trans;
    return;
  }
  if (!currentState) {
    Qeth_Debug::LogError("No state is current to translate by " + ToString(trans));
    return;
  }
  const StateID target = currentState->GetOutputState(trans);
  if (target == StateID::NullStateId) {
    Qeth_Debug::LogWarning(
        "Transition is not to be happened!Not meet the conditions of the translate! from " +
        ToString(currentState->stateID) + " by " + ToString(trans));
    return;
  }
  const auto found = states.find(target);
  if (found == states.end()) {
    Qeth_Debug::LogError("The state " + ToString(target) + " is not exist in th frame.");
    return;
  }
  // Recorded before the hooks run, so both the state being left and the one being entered can read
  // it.
  preState = currentState->stateID;
  currentState->DoBeforeLeaving();
  // Unlike in Start, the new state is current before its entry runs, so a transition requested
  // there is carried out at once, nested in this call.
  currentState = found->second;
  currentState->DoBeforeEntering();
}

}  // namespace holdout
