/*
 * Wraps an engine whose clock moves only when a test steps it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/clock.h"
#include "scene/engine.h"

namespace holdout::support {

/// An engine on simulated time, for tests that step frames at 60 a second.
class SimEngine {
 public:
  explicit SimEngine(std::vector<std::string> scenes = {}) {
    auto clock = std::make_unique<SimulatedClock>(0);
    // The engine's options take ownership of the clock next, so this plain pointer is kept for
    // advancing it.
    clock_ = clock.get();
    engine_ =
        std::make_unique<Engine>(Engine::Options{.clock = std::move(clock), .scenes = std::move(scenes)});
  }

  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }
  // Rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

 private:
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace holdout::support
