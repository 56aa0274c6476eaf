/*
 * Seeds and steps one shared four-word state, then scales or reduces its 32-bit outputs to floats
 * and integers.
 */
#include "scene/random.h"

namespace holdout {
namespace {

uint32_t Rotate(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint32_t& state) {
  uint32_t z = (state += 0x9e3779b9u);
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  return z ^ (z >> 16);
}

}  // namespace

void Random::InitState(uint32_t seed) {
  // SplitMix advances the seed by reference, so the four words differ, even from seed 0.
  for (uint32_t& word : state_) word = SplitMix(seed);
}

// xoshiro128**: small, fast and the same on every machine, unlike the standard distributions.
uint32_t Random::Next() {
  const uint32_t result = Rotate(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotate(state_[3], 11);
  return result;
}

// 24 bits fit a float exactly, and the largest, 16777215, gives exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // Returning before the draw leaves the stream unmoved and keeps the modulo from dividing by
  // zero.
  if (max <= min) return min;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace holdout
