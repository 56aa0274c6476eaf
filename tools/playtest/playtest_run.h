#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "playtest_options.h"

namespace holdout::playtest {

/// What a run ends with; its JSON is the last line the tool writes.
struct PlaytestResult {
  // "won", "lost", "timeout" (out of time) or "error" (the game ended, or no level could be played)
  std::string outcome = "timeout";
  double gameSeconds = 0;
  double wallSeconds = 0;
  uint64_t frames = 0;
  int spawned = 0;
  int kills = 0;
  int shots = 0;
  int hits = 0;
  int headShots = 0;
  float minHp = 0;  // percent
  int errors = 0;
  uint64_t stateHash = 0;
  // A campaign's: the levels won and the levels started, retries included.
  std::optional<int> levelsWon;
  std::optional<int> attempts;

  std::string ToJson() const;
  /// 0 only on a win or a loss with no errors.
  int ExitCode() const;
};

/// Boots the game headless, starts the level and lets the bot play it to its end or the time limit;
/// or, for a campaign, plays from an empty record through the menus until the last level is won.
PlaytestResult RunPlaytest(const PlaytestOptions& options);

}  // namespace holdout::playtest
