/*
 * Reads time either from the machine or from a counter that moves only by Advance, both turning
 * dates into local time through the same helper.
 */
#include "scene/clock.h"

#include <chrono>

namespace holdout {
namespace {

std::tm Local(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

class RealClock final : public ClockSource {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::tm LocalTime() override { return Local(std::time(nullptr)); }
};

}  // namespace

std::unique_ptr<ClockSource> MakeRealClock() { return std::make_unique<RealClock>(); }

SimulatedClock::SimulatedClock(std::time_t start) : start_(start) {}

// Drops the fraction: 1.9 seconds in, the date is start + 1.
std::tm SimulatedClock::LocalTime() { return Local(start_ + static_cast<std::time_t>(seconds_)); }

}  // namespace holdout
