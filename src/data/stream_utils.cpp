/*
 * Moves bytes between streams block by block through a buffer the caller owns; the short overload
 * runs the reporting one with an empty handler, so both share one loop.
 */
#include "data/stream_utils.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace holdout {
namespace {

constexpr size_t kMinimumBuffer = 128;

}  // namespace

void StreamUtils::Copy(std::istream& source, std::ostream& destination, std::vector<char>& buffer) {
  Copy(source, destination, buffer, nullptr, std::chrono::milliseconds(0), nullptr, {});
}

void StreamUtils::Copy(std::istream& source, std::ostream& destination, std::vector<char>& buffer,
                       const ProgressHandler& progressHandler, std::chrono::milliseconds updateInterval,
                       const void* sender, std::string_view name, int64_t fixedTarget) {
  if (buffer.size() < kMinimumBuffer)
    throw std::invalid_argument("the copy buffer holds fewer than 128 bytes");
  using Clock = std::chrono::steady_clock;
  auto lastReport = Clock::now();
  int64_t processed = 0;
  while (source) {
    source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and marks the stream failed, yet its bytes still count,
    // so gcount decides what to write.
    const std::streamsize got = source.gcount();
    if (got <= 0) break;
    destination.write(buffer.data(), got);
    processed += got;
    if (progressHandler && Clock::now() - lastReport >= updateInterval) {
      progressHandler(sender, name, processed, fixedTarget);
      lastReport = Clock::now();
    }
  }
  destination.flush();
  // Sent whatever the interval, so an empty source still gives one report, of 0 bytes.
  if (progressHandler) progressHandler(sender, name, processed, fixedTarget);
}

}  // namespace holdout
