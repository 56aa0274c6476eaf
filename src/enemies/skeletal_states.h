#pragma once

namespace holdout {

class FSMState;
class FSNSystem;

/// The skeletal enemies' table of four states: move and attack lead to each other, each living state
/// to death, move to idle when it finds no target and idle back to move. The machine starts moving.
void StartSkeletalStates(FSNSystem& fsm, FSMState& move, FSMState& attack, FSMState& death, FSMState& idle,
                         bool idleMayAttack);

}  // namespace holdout
