#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/contact.h"
#include "scene/math.h"

namespace holdout {

class Collider;
class HingeJoint;
class Node;
class Rigidbody;

/// The solver world behind Physics: it keeps the solver in step with the scene's transforms, steps it,
/// reports contacts and answers queries. Components reach it through Physics.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  /// Settings that change which colliders the solver holds (type, simulation).
  void BodyChanged(Rigidbody& body);
  /// Gives a body that was just made or changed its colliders and mass before a force acts on it.
  void PrepareForForce(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  void AddHinge(HingeJoint& hinge);
  void RemoveHinge(HingeJoint& hinge);
  void HingeChanged(HingeJoint& hinge);
  void SetOneWay(Node& node, bool oneWay);

  void Step(float dt);

  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool includeTriggers);
  void RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, bool includeTriggers,
                  int maxHits, std::vector<RaycastHit>& out);
  Collider* OverlapPoint(Vec2 point, uint32_t layerMask, bool includeTriggers);
  void OverlapCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers, int maxHits,
                     std::vector<Collider*>& out);
  void Bounds(const Collider& collider, Vec2& min, Vec2& max);
  bool ColliderHolds(const Collider& collider, Vec2 point);
  Rigidbody* OwnerOf(const Collider& collider);

  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool IsIgnored(const Collider& a, const Collider& b) const;
  /// Drops the ignored pairs of a collider that is destroyed, whose handle slot will serve another.
  void ForgetIgnored(const Collider& collider);
  void SetLayerMask(int layer, uint32_t mask);
  uint32_t LayerMask(int layer) const;
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  void SetFallLimit(float y) { fallLimit_ = y; }

  uint64_t StateHash() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  float fallLimit_ = -200;
};

}  // namespace holdout
