/*
 * Parses colours, converts between Euler angles and quaternions, and supplies small vector and
 * number helpers. FromEuler and ToEuler share one axis order and have to change together.
 */
#include "scene/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <cmath>
#include <optional>

namespace holdout {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-9 rounds to exactly 360
// when 360 is added; the last line turns that into 0.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// `out` is written only on success. "#ff8000" gives 1, 128/255 and 0, with alpha left at 1.
bool Color::Parse(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const auto high = HexDigit(text[1 + i * 2]);
    const auto low = HexDigit(text[2 + i * 2]);
    if (!high || !low) return false;
    channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

Quat RotationZ(float degrees) { return glm::angleAxis(degrees * kDegToRad, Vec3(0, 0, 1)); }

Quat FromEuler(Vec3 degrees) {
  const Quat x = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
  const Quat y = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
  const Quat z = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y.
  return y * x * z;
}

Vec3 ToEuler(Quat rotation) {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

// Lengths up to 1e-5 count as zero, which avoids dividing by almost nothing.
Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace holdout
