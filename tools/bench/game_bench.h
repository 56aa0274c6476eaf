#pragma once

#include <filesystem>
#include <memory>

#include "host/host.h"

namespace holdout::bench {

/// The shipped game, headless over the built data folder with a user folder of its own, brought
/// through the menus into a level as the level-select screen would.
class GameSession {
 public:
  /// Headless on simulated time, or in a window on the real clock.
  explicit GameSession(int width = 1280, int height = 720, bool headless = true);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Plays level `level` with weapon `weapon`; false when play has not begun within a minute.
  bool StartLevel(int level, int weapon);
  /// Whether a level is being played.
  static bool Playing();
  Host& GetHost() { return *host_; }

 private:
  std::filesystem::path user_;
  std::unique_ptr<Host> host_;
};

}  // namespace holdout::bench
