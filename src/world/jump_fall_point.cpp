/*
 * Lists the fields of two route markers and picks a jump's impulse. The picks go through
 * GetRandom, so a replay repeats them.
 */
#include "world/jump_fall_point.h"

#include "scene/schema.h"

namespace holdout {

void JumpFallPoint::Describe(Schema<JumpFallPoint>& schema) {
  schema.Inherit<RoutePointBase>()
      .Field("JumpPower", &JumpFallPoint::JumpPower)
      .Field("IsSecond", &JumpFallPoint::IsSecond)
      .Field("JumpPowerSecond", &JumpFallPoint::JumpPowerSecond)
      .Field("IsThird", &JumpFallPoint::IsThird)
      .Field("JumpPowerThird", &JumpFallPoint::JumpPowerThird)
      .Field("OffsetX", &JumpFallPoint::OffsetX)
      .Field("OffsetY", &JumpFallPoint::OffsetY);
}

Vec2 JumpFallPoint::GetJumpPower() {
  if (IsSecond && IsThird) {
    // A roll of 0.7 gives the first power, 0.5 the second and 0.2 the third.
    const float roll = GetRandom(0.0f, 1.0f);
    if (roll > 0.66f) return JumpPower;
    return roll > 0.33f ? JumpPowerSecond : JumpPowerThird;
  }
  if (IsSecond) {
    const float roll = GetRandom(0.0f, 1.0f);
    return roll > 0.5f ? JumpPower : JumpPowerSecond;
  }
  // Without IsSecond, IsThird has no effect. The x draw must stay before the y draw, since a
  // replay reads them back in that order.
  const float x = JumpPower.x + GetRandom(0.0f, OffsetX);
  const float y = JumpPower.y + GetRandom(0.0f, OffsetY);
  return {x, y};
}

void DownFallPoint::Describe(Schema<DownFallPoint>& schema) {
  schema.Inherit<RoutePointBase>().Field("Probability", &DownFallPoint::Probability);
}

}  // namespace holdout
