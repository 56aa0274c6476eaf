#pragma once

#include <cstdint>

namespace holdout {

/// The engine's seeded generator. One stream for the whole game, so the same seed and input give
/// the same run; the float and integer forms are told apart by their argument types.
class Random {
 public:
  static void InitState(uint32_t seed);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// A whole number in [min, max); `min` itself when max <= min.
  static int Range(int min, int max);
  /// A float in [0, 1].
  static float Value();

 private:
  static uint32_t Next();
  static inline uint32_t state_[4] = {0x9e3779b9, 0x243f6a88, 0xb7e15162, 0x85a308d3};
};

}  // namespace holdout
