/*
 * Turns and places an interface arrow each frame from the target's direction relative to the view
 * in self. Update finds the angle from straight up and the side, turns the node from its starting
 * rotation, then puts it over the target or, through EdgePoint, on the frame's edge. The frame is
 * the screen less a margin of devValue on each side.
 */
#include "framework/c_arrow_lock_at.h"

#include <algorithm>
#include <cmath>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void CArrowLockAt::Describe(Schema<CArrowLockAt>& schema) {
  schema.Field("target", &CArrowLockAt::target)
      .Field("self", &CArrowLockAt::self)
      .Field("devValue", &CArrowLockAt::devValue);
}

// Kept because Update sets the rotation afresh from it each frame; turning the current rotation
// would add up.
void CArrowLockAt::Start() { originRot = GetNode().Rotation(); }

Vec2 CArrowLockAt::EdgePoint(float direction, bool toLeft, float halfWidth, float halfHeight) {
  Vec2 point;
  if (direction == 0) {
    point = {0, halfHeight};
  } else if (direction == 180) {
    point = {0, -halfHeight};
  } else {
    // Slope of the ray. In a 390 by 290 frame, 45 degrees gives slope 1 and x0 290, so the point
    // is (290, 290); 135 degrees gives (290, -290).
    const float k = std::tan((90 - direction) * kDegToRad);
    const float x0 = halfHeight / k;
    if (-halfWidth < x0 && x0 < halfWidth) {
      point = direction <= 90 ? Vec2(x0, halfHeight) : Vec2(-x0, -halfHeight);
    } else {
      const float y = k * halfWidth;
      point = (-halfHeight < y && y < halfHeight) ? Vec2(halfWidth, y) : Vec2(x0, y);
    }
  }
  if (toLeft) point.x = -point.x;
  return point;
}

void CArrowLockAt::Update() {
  const Camera* camera = Camera::Main();
  if (!target || !self || !camera) return;
  const Vec2 screen = Display::ScreenSize();
  const int width = static_cast<int>(screen.x);
  const int height = static_cast<int>(screen.y);
  // The frame's half extents are whole pixels: an odd screen drops its last half pixel.
  const int halfWidth = width / 2;
  const int halfHeight = height / 2;
  showWidth = static_cast<float>(halfWidth) - devValue;
  showHeight = static_cast<float>(halfHeight) - devValue;

  const Vec3 n = Normalized(target->Position() - self->Position());
  const Vec3 f = self->Forward();
  const Vec3 up = self->Up();
  const Vec3 along = n - f;
  // Removes the part along the view's forward axis, leaving the sideways direction to the target.
  const Vec3 p = Normalized(along - glm::dot(along, f) * f);
  // Rounding can push the dot product just past 1, where acos gives no number.
  direction = std::acos(std::clamp(glm::dot(up, p), -1.0f, 1.0f)) * kRadToDeg;
  u = self->InverseTransformDirection(glm::cross(up, p));
  // The angle only covers 0 to 180 degrees, so the cross product's sign supplies the side.
  const float s = u.z > 0 ? 1.0f : -1.0f;
  Node& node = GetNode();
  node.SetRotation(originRot * RotationZ(direction * s));

  const Vec3 point = camera->WorldToScreenPoint(target->Position());
  const bool inside = point.x >= devValue && point.x <= static_cast<float>(width) - devValue &&
                      point.y >= devValue && point.y <= static_cast<float>(height) - devValue;
  // The dot product keeps a target behind the view from counting as visible.
  if (inside && glm::dot(f, n) >= 0) {
    node.SetPosition({point.x, point.y, 0});
    return;
  }
  const Vec2 edge = EdgePoint(direction, u.z > 0, showWidth, showHeight);
  node.SetLocalPosition({edge.x, edge.y, 0});
}

}  // namespace holdout
