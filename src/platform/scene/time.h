#pragma once

#include <cstdint>

namespace holdout {

/// The engine's clocks as game code reads them. Scaled time stands still at time scale 0.
class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60;
  static constexpr float kMaxFrame = 0.1f;

  /// Scaled seconds of this frame (capped at 0.1 s of real time before scaling).
  static float DeltaTime() { return delta_; }
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  /// Scaled seconds since the engine started.
  static double TimeSinceStart() { return time_; }
  static double UnscaledTime() { return unscaledTime_; }
  /// Real seconds since the engine started, read from the clock source now.
  static double RealtimeSinceStartup();
  static float TimeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static uint64_t FrameCount() { return frame_; }
  static float FixedDeltaTime() { return kFixedStep; }

  /// Kept for the host: the game asks for 60 frames a second and a screen that does not sleep.
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
  static bool ScreenNeverSleeps() { return neverSleep_; }
  static void SetScreenNeverSleeps(bool never) { neverSleep_ = never; }

 private:
  friend class Engine;
  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline uint64_t frame_ = 0;
  static inline int targetFrameRate_ = -1;
  static inline bool neverSleep_ = false;
  static inline double realStart_ = 0;
};

}  // namespace holdout
