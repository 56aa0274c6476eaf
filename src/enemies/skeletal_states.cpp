/*
 * Fills an empty state machine with an enemy's four states: the edges go onto the states first,
 * then the states go into the machine, and only then does it start in move. Death gets no way out.
 */
#include "enemies/skeletal_states.h"

#include "framework/fsm_state.h"
#include "framework/fsn_system.h"

namespace holdout {

void StartSkeletalStates(FSNSystem& fsm, FSMState& move, FSMState& attack, FSMState& death, FSMState& idle,
                         bool idleMayAttack) {
  move.AddTransition(Transition::Z_NeedAttack, StateID::Z_Attack);
  move.AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  attack.AddTransition(Transition::Z_NeedMove, StateID::Z_Move);
  attack.AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  move.AddTransition(Transition::Z_CantFindTarget, StateID::Z_Idle);
  idle.AddTransition(Transition::Z_NeedMove, StateID::Z_Move);
  idle.AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  // Without this edge an idle enemy has to return to move before it can attack.
  if (idleMayAttack) idle.AddTransition(Transition::Z_NeedAttack, StateID::Z_Attack);
  for (FSMState* state : {&move, &attack, &death, &idle}) fsm.AddState(state);
  fsm.Start(StateID::Z_Move);
}

}  // namespace holdout
