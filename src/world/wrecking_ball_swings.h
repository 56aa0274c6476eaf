#pragma once

#include <string>

#include "framework/animator_listener.h"
#include "scene/ref.h"
#include "world/prop_base.h"
#include "world/prop_helpers.h"

namespace holdout {

class Animator;
class Collider;
class Node;
struct Contact;
template <class C>
class Schema;

/// A wrecking ball swinging on its chain over the road: it crushes the zombies it passes, and a
/// shot lets it go to fly on with the speed and spin it had.
class WreckingBallSwings final : public PropBase {
 public:
  static void Describe(Schema<WreckingBallSwings>& schema);

  using PropBase::GetHit;
  void GetHit(int index, DamageType type) override;
  void Active() override;
  void UnenableProp() override;
  void EnableProp() override;

  /// The release clip's first event: where the ball is as it is let go.
  void MonitorBeforeDecouple();
  /// Its second: the free ball takes the swinging one's place.
  void DecouplePrimary();
  void TriggerEnter(Collider& collision);
  void CollisionEnter();

  std::string HitName = "hit";
  std::string FallName = "die";
  Ref<Animator> Anima;
  Ref<Node> Ball;
  Ref<Node> copyBall;
  Ref<Node> BallTrigger1;
  Ref<Node> BallTrigger2;
  Ref<Node> Shadow;
  float MaxPower = 10;
  bool CanTrigger = true;

 protected:
  void Start() override;
  void Update() override;

 private:
  float preRat = 0;
  Vec3 prePos{0, 0, 0};
  float activeTime = 0;
  bool released = false;
  SpriteDimming dimming;
};

/// Relays the release clip's two events from the animated chain.
class WreckingBallSwingsListener final : public AnimatorListener<WreckingBallSwings> {
 public:
  static void Describe(Schema<WreckingBallSwingsListener>& schema);

  void MonitorBeforeDecouple() {
    if (WreckingBallSwings* ball = GetOwner()) ball->MonitorBeforeDecouple();
  }
  void DecouplePrimary() {
    if (WreckingBallSwings* ball = GetOwner()) ball->DecouplePrimary();
  }
};

/// Relays a zombie touching one of the ball's triggers.
class BallTriggerListener final : public AnimatorListener<WreckingBallSwings> {
 public:
  static void Describe(Schema<BallTriggerListener>&) {}

 protected:
  void OnTriggerEnter(Collider& collision) override {
    if (WreckingBallSwings* ball = GetOwner()) ball->TriggerEnter(collision);
  }
};

/// Relays the free ball's first landing, which shakes the camera.
class BallColliderListener final : public AnimatorListener<WreckingBallSwings> {
 public:
  static void Describe(Schema<BallColliderListener>&) {}

 protected:
  void OnContactEnter(const Contact&) override {
    if (WreckingBallSwings* ball = GetOwner()) ball->CollisionEnter();
  }
};

}  // namespace holdout
