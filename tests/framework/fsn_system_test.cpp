/*
 * Drives a state machine with two journaling states and checks the order of its calls, its answers
 * to misuse and a transition requested during entry. The states write to a journal shared with the
 * fixture, together with the state the machine calls current at that moment. That makes visible a
 * difference the tests rely on: Start enters a state before making it current, while
 * PerformTransition makes it current first.
 */
#include "framework/fsn_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/qeth_debug.h"
#include "scene/log.h"

namespace holdout {
namespace {

/// A state that writes its entries and exits, and can ask for a transition while it is entered.
class Step final : public FSMState {
 public:
  Step(StateID id, std::vector<std::string>& journal, FSNSystem& machine)
      : journal_(journal), machine_(machine) {
    // Set in the body because stateID belongs to the base class and cannot stand in this
    // initializer list.
    stateID = id;
  }
  void DoBeforeEntering() override {
    journal_.push_back("enter " + ToString(stateID) + " current " +
                       (machine_.CurrentState() ? ToString(machine_.CurrentState()->ID()) : "none"));
    // The exchange clears the request before the transition runs, so entering this state again
    // does not ask a second time.
    if (onEnter != Transition::NullTransition)
      fsm->PerformTransition(std::exchange(onEnter, Transition::NullTransition));
  }
  void DoBeforeLeaving() override { journal_.push_back("leave " + ToString(stateID)); }
  void DoUpdate() override {}

  Transition onEnter = Transition::NullTransition;

 private:
  std::vector<std::string>& journal_;
  FSNSystem& machine_;
};

class MachineTest : public ::testing::Test {
 protected:
  MachineTest() {
    move.AddTransition(Transition::Z_NeedAttack, StateID::Z_Attack);
    move.AddTransition(Transition::Z_NeedAttack, StateID::Z_Death);  // the first mapping stays
    move.AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);   // a target never added
    attack.AddTransition(Transition::Z_NeedMove, StateID::Z_Move);
    machine.AddState(&move);
    machine.AddState(&attack);
  }

  // The journal and the machine are declared before the states, which keep references to them and
  // so need them built first.
  std::vector<std::string> journal;
  FSNSystem machine;
  Step move{StateID::Z_Move, journal, machine};
  Step attack{StateID::Z_Attack, journal, machine};
};

TEST_F(MachineTest, StartEntersFirstAndTransitionsLeaveFirst) {
  machine.Start(StateID::Z_Move);
  machine.PerformTransition(Transition::Z_NeedAttack);
  const std::vector<std::string> expected = {"enter Z_Move current none", "leave Z_Move",
                                             "enter Z_Attack current Z_Attack"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(machine.PreState(), StateID::Z_Move);
}

// Tries three mistakes in turn: starting a state that was never added, a transition the current
// state has no mapping for, and a mapping whose target was never added. Each leaves the current
// and previous state as they were and writes one line.
TEST_F(MachineTest, MisuseChangesNothingAndSaysWhy) {
  std::vector<std::string> errors;
  Qeth_Debug::SetEnableLog(true);
  const Log::Sink previous =
      Log::SetSink([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
  machine.Start(StateID::Z_Idle);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.Start(StateID::Z_Move);
  machine.PerformTransition(Transition::Z_CantFindTarget);
  machine.PerformTransition(Transition::Z_NeedDeath);
  // The sink refers to the local vector, so it is replaced before any ASSERT can return and end
  // that vector's life.
  Log::SetSink(previous);
  Qeth_Debug::SetEnableLog(false);

  EXPECT_EQ(machine.CurrentState(), &move);
  EXPECT_EQ(machine.PreState(), StateID::NullStateId);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "The state Z_Idle is not exist in th frame.");
  EXPECT_EQ(errors[1],
            "Transition is not to be happened!Not meet the conditions of the translate! from Z_Move by "
            "Z_CantFindTarget");
  EXPECT_EQ(errors[2], "The state Z_Death is not exist in th frame.");
  EXPECT_EQ(move.GetOutputState(Transition::Z_NeedAttack), StateID::Z_Attack) << "the first mapping stays";
}

// During Start's entry call there is no current state to leave yet, so the request has to be held
// back. Once Z_Move is current it is carried out, which is why Z_Move ends as the previous state.
TEST_F(MachineTest, ATransitionAskedForWhileStartingWaitsUntilTheStateIsCurrent) {
  move.onEnter = Transition::Z_NeedAttack;
  machine.Start(StateID::Z_Move);
  EXPECT_EQ(machine.CurrentState(), &attack);
  EXPECT_EQ(machine.PreState(), StateID::Z_Move);
}

}  // namespace
}  // namespace holdout
