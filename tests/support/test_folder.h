#pragma once

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace holdout::support {

/// The simulated clock's date in the game's tests. The run's seed is drawn from the clock, so a fixed
/// date makes every run of a test play the same game.
inline constexpr std::time_t kTestDate = 1767268800;  // 2026-01-01 12:00 UTC

/// A scratch path of this process's own: the test runner runs tests side by side, each in a process.
inline std::filesystem::path TestFolder(std::string_view stem) {
  return std::filesystem::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()));
}

}  // namespace holdout::support
