#pragma once

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

class b2RevoluteJoint;

namespace holdout {

template <class C>
class Schema;

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct HingeSlot;
}

/// Pins its node's body to another body (or to the world) at an anchor, optionally within limits.
/// Anchors and limits follow the nodes' scale and mirror as they are when the joint is made.
class HingeJoint final : public Component {
 public:
  static void Describe(Schema<HingeJoint>& schema);

  Ref<Rigidbody> ConnectedBody() const { return connectedBody_; }
  void SetConnectedBody(Ref<Rigidbody> body);
  /// In the own node's units.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  /// In the connected node's units; taken from the anchor when configured automatically.
  Vec2 ConnectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  /// Degrees of the own body against the connected one, from their angle when the hinge was switched on.
  float LowerAngle() const { return lowerAngle_; }
  float UpperAngle() const { return upperAngle_; }
  void SetLimits(float lowerDegrees, float upperDegrees);
  /// The angle now, in degrees, on the same scale as the limits.
  float JointAngle() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void Rebuild();

  Ref<Rigidbody> connectedBody_;
  Vec2 anchor_{0, 0};
  Vec2 connectedAnchor_{0, 0};
  bool autoConfigure_ = true;
  bool useLimits_ = false;
  float lowerAngle_ = 0;
  float upperAngle_ = 0;
  bool connected_ = false;  // made for a body, so it waits for that body rather than pinning to the world
  bool mirrored_ = false;   // limits are turned over when the joint was made under a mirror
  float enabledAngle_ = 0;  // radians between the two nodes when the hinge was switched on
  PhysicsWorld* world_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
  detail::HingeSlot* slot_ = nullptr;
};

}  // namespace holdout
