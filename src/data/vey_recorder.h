#pragma once

#include <string>

#include "data/level_status.h"

namespace holdout {

/// The level reports to the phone's host app: one at the start and one at every end of a level.
class VeyRecorder {
 public:
  /// Sends nothing yet: the desktop has no host app to receive it.
  static void LevelInfoEvent(int level, LevelStatus state, int stars, int coins, int shots, int hits,
                             int headShots, int fps, const std::string& replay) {
    (void)level, (void)state, (void)stars, (void)coins, (void)shots, (void)hits, (void)headShots, (void)fps,
        (void)replay;
  }
};

}  // namespace holdout
