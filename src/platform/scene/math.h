#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace holdout {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour on the 0 to 1 scale, alpha last.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(const Color&, const Color&) = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
  static bool Parse(std::string_view text, Color& out);
};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

/// A rotation of `degrees` about z, the only axis most of the game turns on.
Quat RotationZ(float degrees);
/// Euler angles in degrees, applied z, then x, then y, as content writes them.
Quat FromEuler(Vec3 degrees);
/// The Euler angles of a rotation in degrees, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The unit vector in the same direction; zero stays zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// Linear interpolation with `t` clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// +1 for zero and above, -1 below.
inline float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// To the nearest whole number, halves to even.
int RoundToInt(float value);
float Clamp01(float value);

}  // namespace holdout
