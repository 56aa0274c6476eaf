#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace holdout {

/// Copies streams through a caller's buffer, for the content unpackers.
class StreamUtils {
 public:
  /// Called with the sender, the name, the bytes copied so far and the expected total (-1: unknown).
  using ProgressHandler =
      std::function<void(const void* sender, std::string_view name, int64_t processed, int64_t target)>;

  /// Copies the rest of `source` to `destination` and flushes it. The buffer must hold at least 128
  /// bytes (std::invalid_argument otherwise).
  static void Copy(std::istream& source, std::ostream& destination, std::vector<char>& buffer);
  /// The same, reporting progress at most every `updateInterval` and once at the end.
  static void Copy(std::istream& source, std::ostream& destination, std::vector<char>& buffer,
                   const ProgressHandler& progressHandler, std::chrono::milliseconds updateInterval,
                   const void* sender, std::string_view name, int64_t fixedTarget = -1);
};

}  // namespace holdout
