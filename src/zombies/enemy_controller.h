#pragma once

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

class Collider;
template <class C>
class Schema;

/// What the forward probes of the body found: a walkable slope, a wall, and the surface normal.
struct CheckObsValue {
  bool NormalCheck = false;
  bool ObsCheck = false;
  Vec2 Normal{0, 1};
};

/// The physics body of an animator-driven enemy: it walks, probes the ground and walls, and jumps.
class EnemyController : public Component {
 public:
  static void Describe(Schema<EnemyController>&) {}

  /// The ground's surface normal under the box's bottom centre; up when nothing is below.
  virtual Vec2 CheckCTerrain() { return {0, 1}; }
  /// Whether a wall touches the head.
  virtual bool CheckHeadCollider(Node*) { return false; }
  /// Whether nothing is under the feet.
  virtual bool OnDetachedPlatform() { return false; }
  virtual bool OnGround(bool) { return true; }
  /// Sets the body's velocity from the vector scaled by its jump force; zero stops it.
  virtual void Jump(Vec2) {}
  /// The probes skip that collider from now on.
  virtual void SetIgnoreCollision(Collider*) {}
};

}  // namespace holdout
