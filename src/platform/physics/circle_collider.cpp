/*
 * Stores the radius and reports each change through ShapeChanged, which does nothing outside a
 * world.
 */
#include "physics/circle_collider.h"

#include "scene/schema.h"

namespace holdout {

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Inherit<Collider>().Field("radius", &CircleCollider::radius_);
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

}  // namespace holdout
