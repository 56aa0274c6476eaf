/*
 * Passes a hinge's settings to the physics world and to its live Box2D joint. A changed body or
 * anchor goes through Rebuild to the world, while limits are set on the joint in place. Without a
 * joint the limits just stay in their fields.
 */
#include "physics/hinge_joint.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "physics/physics.h"
#include "physics/physics_world.h"
#include "physics/rigidbody.h"
#include "scene/schema.h"

namespace holdout {

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
  schema.Field("connectedBody", &HingeJoint::connectedBody_)
      .Field("anchor", &HingeJoint::anchor_)
      .Field("connectedAnchor", &HingeJoint::connectedAnchor_)
      .Field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigure_)
      .Field("useLimits", &HingeJoint::useLimits_)
      .Field("lowerAngle", &HingeJoint::lowerAngle_)
      .Field("upperAngle", &HingeJoint::upperAngle_);
}

void HingeJoint::OnEnable() {
  if (Physics* physics = Physics::Current()) physics->World().AddHinge(*this);
}

void HingeJoint::OnDisable() {
  if (world_) world_->RemoveHinge(*this);
}

void HingeJoint::Rebuild() {
  if (world_) world_->HingeChanged(*this);
}

void HingeJoint::SetConnectedBody(Ref<Rigidbody> body) {
  connectedBody_ = body;
  Rebuild();
}

void HingeJoint::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void HingeJoint::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  Rebuild();
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigure_ = automatic;
  Rebuild();
}

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  if (joint_) {
    joint_->EnableLimit(use);
    // Sleeping bodies are not simulated, so the body is woken to react to the limit.
    joint_->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
  lowerAngle_ = lowerDegrees;
  upperAngle_ = upperDegrees;
  if (!joint_) return;
  float lower = lowerDegrees * kDegToRad, upper = upperDegrees * kDegToRad;
  // Under a mirror the range is negated and its ends swapped: -30 to 45 degrees becomes -45 to 30.
  if (mirrored_) std::tie(lower, upper) = std::pair(-upper, -lower);
  // Box2D requires lower <= upper, so limits given the wrong way round are sorted here; the fields
  // keep them as given.
  joint_->SetLimits(std::min(lower, upper), std::max(lower, upper));
  joint_->GetBodyB()->SetAwake(true);
}

float HingeJoint::JointAngle() const {
  if (!joint_) return 0;
  // Undoes the mirror's change of sign from SetLimits.
  return joint_->GetJointAngle() * kRadToDeg * (mirrored_ ? -1.0f : 1.0f);
}

}  // namespace holdout
