#pragma once

#include "framework/animator_listener.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class Collider;
class Node;
class Rigidbody;
struct Contact;
template <class C>
class Schema;

/// A boulder held on a ledge until a tap or a shot lets it go; it rolls down and crushes the zombies
/// its ball touches while it still moves.
class FallRock final : public PropBase {
 public:
  static void Describe(Schema<FallRock>& schema);

  using PropBase::GetHit;
  void GetHit(int index, DamageType type) override;
  void Active() override;
  void TriggerEnter(Collider& collision);
  void CollisionEnter();

  Ref<Node> Ball;
  Ref<Node> CatchPoint;
  Ref<Node> BallTrigger1;
  float MaxPower = 10;
  bool CanTrigger = true;

 protected:
  void Awake() override;
  // Registers once the level around it is built.
  void Start() override { Init(); }
  void Update() override;

 private:
  Rigidbody* BallBody() const;
};

/// A hanging sign that breaks on its third hit into three pieces that fall on the zombies below.
class FallSign final : public PropBase {
 public:
  static void Describe(Schema<FallSign>& schema);

  using PropBase::GetHit;
  void GetHit(int index, DamageType type) override;
  void Active() override;
  void TriggerEnter(Collider& collision, Rigidbody* rd);
  void CollisionEnter(class FallSignColliderListener& self);

  Ref<Node> Upper;
  Ref<Node> Lower;
  Ref<Node> Righter;
  Ref<Node> Self;
  Ref<Node> Smoke;
  float MaxPower = 1;
  Ref<Node> ShockColliderUper;
  Ref<Node> ShockColliderLower;
  Ref<Node> ShockColliderRighter;

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  bool broken = false;
};

/// Relays the rock's ball trigger.
class FallRockTriggerListener final : public AnimatorListener<FallRock> {
 public:
  static void Describe(Schema<FallRockTriggerListener>&) {}

 protected:
  void OnTriggerEnter(Collider& collision) override {
    if (FallRock* rock = GetOwner()) rock->TriggerEnter(collision);
  }
};

/// Relays the rock's first landing, which shakes the camera.
class FallRockColliderListener final : public AnimatorListener<FallRock> {
 public:
  static void Describe(Schema<FallRockColliderListener>&) {}

 protected:
  void OnContactEnter(const Contact&) override {
    if (FallRock* rock = GetOwner()) rock->CollisionEnter();
  }
};

/// Relays one sign piece's trigger; the piece stops hurting once found at rest.
class FallSignTriggerListener final : public AnimatorListener<FallSign> {
 public:
  static void Describe(Schema<FallSignTriggerListener>&) {}

  bool CanTrigger = true;

 protected:
  void OnTriggerEnter(Collider& collision) override;
};

/// Relays one sign piece's landing; each piece shakes the camera once.
class FallSignColliderListener final : public AnimatorListener<FallSign> {
 public:
  static void Describe(Schema<FallSignColliderListener>&) {}

  bool IsShock = false;

 protected:
  void OnContactEnter(const Contact&) override {
    if (FallSign* sign = GetOwner()) sign->CollisionEnter(*this);
  }
};

}  // namespace holdout
