#pragma once

#include <ctime>
#include <memory>

namespace holdout {

/// The one source of both clocks and the date. A headless run replaces it with a simulated one,
/// so that it runs as fast as it can and still sees time pass as a player would.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  /// Seconds since some fixed moment, never going back.
  virtual double Now() = 0;
  /// The local date and time now.
  virtual std::tm LocalTime() = 0;
};

/// The machine's steady clock and local time.
std::unique_ptr<ClockSource> MakeRealClock();

/// Time that moves only when told to: by one frame at a time in a headless run.
class SimulatedClock final : public ClockSource {
 public:
  /// The date starts at `start` (seconds since the epoch), local time.
  explicit SimulatedClock(std::time_t start);
  double Now() override { return seconds_; }
  std::tm LocalTime() override;
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  std::time_t start_ = 0;
  double seconds_ = 0;
};

}  // namespace holdout
