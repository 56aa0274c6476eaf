/*
 * Keeps each setting in a field and passes it on to a Box2D body while one exists. Enabling hands
 * the component to the current physics world and disabling takes it out; the methods here read the
 * world and body pointers but do not assign them. Velocities set without a body wait in their
 * fields, whereas forces are dropped. Angles are degrees on the outside and radians in Box2D.
 */
#include "physics/rigidbody.h"

#include <box2d/box2d.h>

#include "physics/physics.h"
#include "physics/physics_world.h"
#include "physics/solver_types.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
  schema.Field("bodyType", &Rigidbody::type_)
      .Field("gravityScale", &Rigidbody::gravityScale_)
      .Field("mass", &Rigidbody::mass_)
      .Field("linearDrag", &Rigidbody::linearDrag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("freezeRotation", &Rigidbody::freezeRotation_)
      .Field("simulated", &Rigidbody::simulated_);
}

void Rigidbody::OnEnable() {
  if (Physics* physics = Physics::Current()) physics->World().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

// Pushes the stored settings to the body in one go; without a body they simply stay in the fields.
void Rigidbody::ApplySettings() {
  if (!body_) return;
  if (body_->GetType() != SolverType(type_)) body_->SetType(SolverType(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(freezeRotation_);
  // A body that has fallen out stays disabled even when simulated_ is true.
  body_->SetEnabled(simulated_ && !fallenOut_);
  // Comes last because Box2D recomputes the mass from the fixtures when the type or the fixed
  // rotation changes, which would displace mass_.
  world_->BodyChanged(*this);
}

void Rigidbody::SetType(BodyType type) {
  type_ = type;
  ApplySettings();
}

void Rigidbody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // A sleeping body is not integrated, so a new scale would have no effect until something else
    // woke it.
    body_->SetAwake(true);
  }
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) {
    body_->SetFixedRotation(freeze);
    if (world_) world_->BodyChanged(*this);
  }
}

void Rigidbody::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated_ && !fallenOut_);
}

Vec2 Rigidbody::Velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody::Position() const {
  if (!body_) return Vec2(GetNode().Position());
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody::Rotation() const {
  if (!body_) {
    // The angle of the node's right axis: (0, 1) gives 90. This stays within -180 to 180, while
    // the body's angle below keeps counting through full turns.
    const Vec3 right = GetNode().Right();
    return std::atan2(right.y, right.x) * kRadToDeg;
  }
  return body_->GetAngle() * kRadToDeg;
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  if (!body_) return;
  // Must precede the push, since its effect depends on mass: an impulse of 4 on a mass of 2 adds 2
  // to the speed.
  world_->PrepareForForce(*this);
  if (mode == ForceMode::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 point, ForceMode mode) {
  if (!body_) return;
  world_->PrepareForForce(*this);
  if (mode == ForceMode::Impulse)
    body_->ApplyLinearImpulse({force.x, force.y}, {point.x, point.y}, true);
  else
    body_->ApplyForce({force.x, force.y}, {point.x, point.y}, true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (!body_) return;
  world_->PrepareForForce(*this);
  if (mode == ForceMode::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->IsAwake(); }

// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace holdout
