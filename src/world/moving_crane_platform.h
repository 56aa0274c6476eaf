#pragma once

#include "framework/animator_listener.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/node.h"
#include "scene/ref.h"

namespace holdout {

class Collider;
class EnemyBase;
template <class C>
class Schema;

/// The crane car that fetches waiting enemies from a station and sets them down on the route.
class MovingCranePlatform : public Component {
 public:
  static void Describe(Schema<MovingCranePlatform>&) {}

  /// Calls the car back to its start point.
  virtual void CallTexi() {}
  /// Takes one more rider while it has room.
  virtual bool Catch(EnemyBase*) { return true; }
  /// A point on top of the car's collision area.
  virtual Vec2 GetRandomCatchPos() { return {GetNode().Position().x, GetNode().Position().y}; }

  bool CanCatched = false;
  bool Arrived = false;
  Ref<Collider> CatchArea;
  Ref<Collider> CollisionArea;
};

/// The relay on the car's trigger colliders.
class MovingCranePlatformListener final : public AnimatorListener<MovingCranePlatform> {
 public:
  static void Describe(Schema<MovingCranePlatformListener>&) {}
};

}  // namespace holdout
