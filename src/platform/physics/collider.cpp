/*
 * Ties a collider to the physics world through its life: enabling adds it to the current world,
 * and disabling removes it from the one it is in. Each setter stores its value first and then
 * tells that world, so the world reads the new number. While world_ is null, setters change only
 * the fields.
 */
#include "physics/collider.h"

#include "physics/physics.h"
#include "physics/physics_world.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("offset", &Collider::offset_)
      .Field("isTrigger", &Collider::isTrigger_)
      .Field("friction", &Collider::friction_)
      .Field("bounciness", &Collider::bounciness_);
}

void Collider::OnEnable() {
  if (Physics* physics = Physics::Current()) physics->World().AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (Physics* physics = Physics::Current()) physics->World().ForgetIgnored(*this);
}

void Collider::ShapeChanged() {
  if (world_) world_->ColliderChanged(*this);
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return world_ ? world_->OwnerOf(*this) : nullptr; }

void Collider::Bounds(Vec2& min, Vec2& max) const {
  if (world_) {
    world_->Bounds(*this, min, max);
    return;
  }
  // Outside a world the bounds shrink to the node's position, without offset or size.
  min = max = Vec2(GetNode().Position());
}

// Outside a world no point is inside.
bool Collider::OverlapPoint(Vec2 point) const { return world_ && world_->ColliderHolds(*this, point); }

}  // namespace holdout
