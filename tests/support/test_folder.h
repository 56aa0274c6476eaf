#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace holdout::support {

/// A scratch path of this process's own: the test runner runs tests side by side, each in a process.
inline std::filesystem::path TestFolder(std::string_view stem) {
  return std::filesystem::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()));
}

}  // namespace holdout::support
