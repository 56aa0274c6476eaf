#pragma once

namespace holdout {

/// How a level run stands or ended, as the replay and the level reports record it.
enum class LevelStatus {
  LevelState_start = 1,
  LevelState_finish = 2,
  LevelState_fail = 3,
  LevelState_quit = 4,
  LevelState_retry = 5,
};

}  // namespace holdout
