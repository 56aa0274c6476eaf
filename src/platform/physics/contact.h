#pragma once

#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Collider;
class Rigidbody;

/// One touch between two solid colliders, as the component that hears it sees it.
struct Contact {
  Ref<Collider> collider;  // the hearer's own collider
  Ref<Collider> otherCollider;
  Ref<Rigidbody> rigidbody;       // the body that owns `collider`, if any
  Ref<Rigidbody> otherRigidbody;  // the body that owns `otherCollider`, if any
  Vec2 point{0, 0};
  Vec2 normal{0, 0};            // from the other collider towards the own one
  Vec2 relativeVelocity{0, 0};  // the other's velocity minus the own one's
};

/// The first collider along a ray, or none.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // of the ray's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace holdout
