#pragma once

#include <algorithm>

#include <glm/common.hpp>

#include "scene/math.h"

namespace holdout {

/// An axis-aligned rectangle from its bottom-left corner, y up: in screen pixels or in world units.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Top();
  }
  /// True when the two share some area; touching edges do not count.
  bool Overlaps(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
  }
  /// The common part, empty (zero size) when there is none.
  Rect Intersect(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    const float right = std::min(Right(), other.Right()), top = std::min(Top(), other.Top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// The axis-aligned rectangle around a rectangle of the plane z = 0 carried by `transform`.
inline Rect TransformBounds(const Mat4& transform, const Rect& local) {
  const Vec2 corners[4] = {local.Min(), {local.Right(), local.y}, local.Max(), {local.x, local.Top()}};
  Vec2 min(transform * Vec4(corners[0], 0, 1)), max = min;
  for (int i = 1; i < 4; ++i) {
    const Vec2 point(transform * Vec4(corners[i], 0, 1));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

/// Whole pixels of an image, from its top-left corner as the image stores them (y down).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace holdout
