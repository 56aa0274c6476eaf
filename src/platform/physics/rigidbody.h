#pragma once

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"

class b2Body;

namespace holdout {

template <class C>
class Schema;

class PhysicsWorld;
namespace detail {
struct BodySlot;
}

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode { Force = 0, Impulse = 1 };

/// A rigid body on its node: the solver moves a dynamic one, code moves a kinematic one, and a static
/// one stays put. Moving the node moves the body, which keeps its velocity.
class Rigidbody final : public Component {
 public:
  static void Describe(Schema<Rigidbody>& schema);

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// The whole body's mass, however many colliders it has.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float LinearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// A body that is not simulated neither moves nor touches anything, but its colliders still answer rays.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's position and angle in degrees, as the solver holds them.
  Vec2 Position() const;
  float Rotation() const;

  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
  void AddForceAtPosition(Vec2 force, Vec2 point, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();
  /// True once the body has fallen far below the world and been put out of the simulation.
  bool HasFallenOut() const { return fallenOut_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void ApplySettings();

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vec2 velocity_{0, 0};        // held while there is no solver body
  float angularVelocity_ = 0;  // degrees a second, likewise
  bool fallenOut_ = false;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  detail::BodySlot* slot_ = nullptr;
};

template <>
struct EnumNames<BodyType> {
  static constexpr EnumName<BodyType> kNames[] = {
      {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
};

}  // namespace holdout
