#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace holdout {

/// The engine log. Faults (a callback that threw, a missing asset, a clip event nothing handles,
/// broken content) are counted: tests and the playtest tool fail on any.
class Log {
 public:
  enum class Level { Info, Warning, Error, Fault };

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  /// An error the engine counts.
  static void Fault(std::string_view message);

  static int FaultCount() { return faults_; }
  static void ResetFaultCount() { faults_ = 0; }

  /// Where lines go: standard error unless replaced (tests capture them). Returns the previous sink.
  using Sink = std::function<void(Level, std::string_view)>;
  static Sink SetSink(Sink sink);
  /// Lines below this level are dropped before they reach the sink.
  static void SetMinimumLevel(Level level) { minimum_ = level; }

 private:
  static void Write(Level level, std::string_view message);
  static inline int faults_ = 0;
  static inline Level minimum_ = Level::Info;
};

}  // namespace holdout
