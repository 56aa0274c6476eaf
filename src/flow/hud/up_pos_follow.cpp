/*
 * Copies the target's world position each frame on the switched-on axes.
 */
#include "flow/hud/up_pos_follow.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void UPPosFollow::Describe(Schema<UPPosFollow>& schema) {
  schema.Field("x", &UPPosFollow::x).Field("y", &UPPosFollow::y).Field("z", &UPPosFollow::z);
  schema.Field("target", &UPPosFollow::target);
}

void UPPosFollow::Update() {
  if (!target) return;
  const Vec3 own = tr->Position();
  const Vec3 to = target->Position();
  // With only x on, an object at (1, 2, 3) and a target at (7, 8, 9) give (7, 2, 3).
  tr->SetPosition({x ? to.x : own.x, y ? to.y : own.y, z ? to.z : own.z});
}

}  // namespace holdout
