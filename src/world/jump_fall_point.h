#pragma once

#include "scene/math.h"
#include "world/route_point_base.h"

namespace holdout {

template <class C>
class Schema;

/// A marker where walking enemies jump.
class JumpFallPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<JumpFallPoint>&) {}

  /// The jump impulse for an enemy touching it.
  Vec2 GetJumpPower() { return JumpPower; }

  Vec2 JumpPower{1, 1};

 protected:
  void OnEnable() override { _type = RoutePointType::JumpFallPoint; }
};

}  // namespace holdout
