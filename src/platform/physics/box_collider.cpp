/*
 * Publishes the box's size to the schema and reports each size change through ShapeChanged.
 */
#include "physics/box_collider.h"

#include "scene/schema.h"

namespace holdout {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Inherit<Collider>().Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

}  // namespace holdout
