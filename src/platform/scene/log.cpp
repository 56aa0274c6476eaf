/*
 * Sends each message that reaches the minimum level to one replaceable sink, standard error by
 * default.
 */
#include "scene/log.h"

#include <cstdio>
#include <utility>

namespace holdout {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink = [](Log::Level level, std::string_view message) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
  };
  return sink;
}

}  // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }
void Log::Fault(std::string_view message) {
  // Counted before the level filter, so a dropped fault still counts.
  ++faults_;
  Write(Level::Fault, message);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::Write(Level level, std::string_view message) {
  if (level < minimum_) return;
  // An empty sink discards the line.
  if (auto& sink = CurrentSink()) sink(level, message);
}

}  // namespace holdout
