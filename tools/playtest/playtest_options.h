#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"

namespace holdout::playtest {

/// How the bot plays: `aim` shoots at the most urgent target, `idle` never touches.
enum class BotKind { Aim, Idle };

/// What one playtest run is asked to play.
struct PlaytestOptions {
  int level = 1;
  /// Plays every level from an empty record through the menus, with the tutorial on.
  bool campaign = false;
  /// In a campaign, the tries a level gets before the run counts as lost.
  int attemptsPerLevel = 3;
  std::optional<int> weapon;
  std::optional<std::array<int, 4>> upgrades;  // damage, fire rate, magazine, reload
  std::optional<int> seed;
  BotKind bot = BotKind::Aim;
  int width = 1280;
  int height = 720;
  std::vector<std::pair<std::string, std::string>> switches;  // GlobalManager field, value
  std::filesystem::path dataFolder;
  std::filesystem::path userFolder;  // empty: a temporary one
  double maxSeconds = 600;           // of game time in a level, and of time out of one
  std::filesystem::path screenshotFolder;
  std::filesystem::path replayFile;
  std::filesystem::path playReplay;  // a replay file to play instead of the bot
  ServiceOptions services;
};

/// The options, or the exit code to end with once help or an error has been printed.
struct ParsedPlaytestOptions {
  std::optional<PlaytestOptions> options;
  int exitCode = 0;
};

ParsedPlaytestOptions ParsePlaytestOptions(int argc, const char* const* argv, std::ostream& out,
                                           std::ostream& err);

}  // namespace holdout::playtest
