#pragma once

#include <string>

namespace holdout {

/// The states of every machine of the game: `Z_` for enemies, `S_` for survivors and the game flow.
enum class StateID {
  NullStateId = 0,
  Z_Move = 1,
  Z_Attack = 2,
  Z_Death = 3,
  Z_Idle = 4,
  Z_BeHit = 5,
  S_Move = 6,
  S_Death = 7,
  S_Idle = 8,
  S_BeHit = 9,
  S_BeforeStart = 10,
  S_MainScene = 11,
  S_LoadingScene = 12,
  S_BeforGaming = 13,
  S_Gaming = 14,
  S_GameEnd = 15,
  S_Settlement = 16,
};

/// The transitions between them.
enum class Transition {
  NullTransition = 0,
  Z_NeedMove = 1,
  Z_NeedAttack = 2,
  Z_NeedDeath = 3,
  Z_BeHit = 4,
  Z_CantFindTarget = 5,
  S_NeedMove = 6,
  S_NeedDeath = 7,
  S_NeedIdle = 8,
  S_BeHit = 9,
  S_InitComplete = 10,
  S_StartPlay = 11,
  S_EnterGameScene = 12,
  S_GameSceneInitComplete = 13,
  S_GameComplete = 14,
  S_StartSettlement = 15,
  S_BackToMainScene = 16,
  S_NextLevel = 17,
};

/// The enumerator's name, or its number when it has none.
std::string ToString(StateID id);
std::string ToString(Transition transition);

}  // namespace holdout
