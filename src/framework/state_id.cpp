/*
 * Turns state and transition numbers into readable names. Both ToString overloads pass their table
 * and the enumerator's value to NameOf, which uses the value as an index.
 */
#include "framework/state_id.h"

#include <array>
#include <string_view>

namespace holdout {
namespace {

// Position equals the enumerator's value, Z_BeHit being 5 in both, so any change to StateID must
// be repeated here in the same place.
constexpr std::array<std::string_view, 17> kStates = {
    "NullStateId",    "Z_Move",        "Z_Attack", "Z_Death",   "Z_Idle",        "Z_BeHit",
    "S_Move",         "S_Death",       "S_Idle",   "S_BeHit",   "S_BeforeStart", "S_MainScene",
    "S_LoadingScene", "S_BeforGaming", "S_Gaming", "S_GameEnd", "S_Settlement"};

// Kept apart from the states because shared names can differ in number: Z_BeHit is 4 here but 5 as
// a state.
constexpr std::array<std::string_view, 18> kTransitions = {"NullTransition",    "Z_NeedMove",
                                                           "Z_NeedAttack",      "Z_NeedDeath",
                                                           "Z_BeHit",           "Z_CantFindTarget",
                                                           "S_NeedMove",        "S_NeedDeath",
                                                           "S_NeedIdle",        "S_BeHit",
                                                           "S_InitComplete",    "S_StartPlay",
                                                           "S_EnterGameScene",  "S_GameSceneInitComplete",
                                                           "S_GameComplete",    "S_StartSettlement",
                                                           "S_BackToMainScene", "S_NextLevel"};

// The range test uses the table's own size: among the states 16 gives "S_Settlement", while 17
// gives "17" and -1 gives "-1".
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<size_t>(value) < N ? std::string(names[static_cast<size_t>(value)])
                                                      : std::to_string(value);
}

}  // namespace

std::string ToString(StateID id) { return NameOf(kStates, static_cast<int>(id)); }
std::string ToString(Transition transition) { return NameOf(kTransitions, static_cast<int>(transition)); }

}  // namespace holdout
