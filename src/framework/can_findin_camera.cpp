/*
 * Measures, each frame, the angle between the main camera's forward axis and the object, and
 * raises a flag when angle and distance are both under their limits.
 */
#include "framework/can_findin_camera.h"

#include <algorithm>
#include <cmath>

#include "graphics/camera.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void CanFindinCamera::Describe(Schema<CanFindinCamera>& schema) {
  schema.Field("checkRotate", &CanFindinCamera::checkRotate)
      .Field("checkDist", &CanFindinCamera::checkDist)
      .Field("onBecameVisible", &CanFindinCamera::onBecameVisible);
}

void CanFindinCamera::Update() {
  const Camera* camera = Camera::Main();
  if (!camera) {
    onBecameVisible = false;
    return;
  }
  const Node& eye = camera->GetNode();
  const Vec3 toObject = GetNode().Position() - eye.Position();
  const float distance = glm::length(toObject);
  // Rounding can push the cosine just past 1, where acos yields NaN and the test below would fail
  // for an object dead ahead.
  const float cosine = std::clamp(glm::dot(eye.Forward(), Normalized(toObject)), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * kRadToDeg;
  onBecameVisible = angle < checkRotate && distance < checkDist;
}

}  // namespace holdout
