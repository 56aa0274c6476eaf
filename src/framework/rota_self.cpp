/*
 * Turns a node by `speed` degrees per late update; a `type` outside the axis table leaves it
 * still.
 */
#include "framework/rota_self.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

constexpr Vec3 kAxes[] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};  // up, forward, right

}  // namespace

void RotaSelf::Describe(Schema<RotaSelf>& schema) {
  schema.Field("type", &RotaSelf::type).Field("speed", &RotaSelf::speed);
}

void RotaSelf::LateUpdate() {
  if (type < 0 || type > 2) return;
  Node& node = GetNode();
  // Multiplying on the right keeps the axis local. At 0.03, a full turn takes 12000 frames.
  node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(speed * kDegToRad, kAxes[type]));
}

}  // namespace holdout
