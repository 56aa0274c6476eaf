#pragma once

#include <cstdint>

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderSlot;
}

/// A shape that bodies rest on, rays hit and triggers sense. It follows its node's position, rotation,
/// scale and mirror, and belongs to the nearest Rigidbody above it, or is static.
class Collider : public Component {
 public:
  enum class Shape { Box, Circle };

  static void Describe(Schema<Collider>& schema);

  virtual Shape GetShape() const = 0;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The body this collider belongs to now, or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  /// World bounds, as of the node's transform now.
  void Bounds(Vec2& min, Vec2& max) const;
  /// Whether the world point lies inside the shape, as of the node's transform now.
  bool OverlapPoint(Vec2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Tells the world that the shape's numbers changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  Vec2 offset_{0, 0};
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  int ignoredPairs_ = 0;  // pairs ignored with this one: none spares the search on destruction
  PhysicsWorld* world_ = nullptr;
  detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace holdout
