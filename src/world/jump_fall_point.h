#pragma once

#include "world/route_point_base.h"

namespace holdout {

/// A marker that throws a walking enemy that touches it into a jump.
class JumpFallPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<JumpFallPoint>& schema);
  JumpFallPoint() : RoutePointBase(RoutePointType::JumpFallPoint) {}

  /// The jump impulse: one of up to three set powers, or the first one plus drawn offsets.
  Vec2 GetJumpPower();

  Vec2 JumpPower{1, 1};
  bool IsSecond = false;
  Vec2 JumpPowerSecond{1, 1};
  bool IsThird = false;
  Vec2 JumpPowerThird{1, 1};
  float OffsetX = 0;
  float OffsetY = 0;
};

/// A marker where a walking enemy may drop down, with the chance that it does.
class DownFallPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<DownFallPoint>& schema);
  DownFallPoint() : RoutePointBase(RoutePointType::DownFallPoint) {}

  float Probability = 1;
};

}  // namespace holdout
