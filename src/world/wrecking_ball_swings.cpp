/*
 * Crushes the enemy parts that touch the ball's triggers and, once hit, hands the swing over to a
 * free ball. Active starts the fall clip, whose two events return through the listener:
 * MonitorBeforeDecouple notes place, angle and time, then DecouplePrimary turns the change since
 * into speed and spin. The events must come in that order, since prePos, preRat and activeTime
 * carry the measurement from one to the other.
 */
#include "world/wrecking_ball_swings.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "flow/hud/game_ui_manager.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

constexpr float kDamage = 1000;
constexpr float kRest = 0.1f;

/// Degrees about z, from 0 up to 360.
float Angle360(const Node& node) {
  // A negative angle gets one full turn added, so -30 becomes 330.
  const float z = node.Euler().z;
  return z < 0 ? z + 360 : z;
}

/// The turn from one angle to another the short way round, so that passing 0 is no full turn.
float Turn(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which
  // becomes -20. A half turn either way comes out as 180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

Rigidbody* BodyOf(Node* node) { return node ? node->GetComponent<Rigidbody>() : nullptr; }

}  // namespace

void WreckingBallSwings::Describe(Schema<WreckingBallSwings>& schema) {
  schema.Inherit<PropBase>()
      .Field("HitName", &WreckingBallSwings::HitName)
      .Field("FallName", &WreckingBallSwings::FallName)
      .Field("Anima", &WreckingBallSwings::Anima)
      .Field("Ball", &WreckingBallSwings::Ball)
      .Field("copyBall", &WreckingBallSwings::copyBall)
      .Field("BallTrigger1", &WreckingBallSwings::BallTrigger1)
      .Field("BallTrigger2", &WreckingBallSwings::BallTrigger2)
      .Field("Shadow", &WreckingBallSwings::Shadow)
      .Field("MaxPower", &WreckingBallSwings::MaxPower);
}

void WreckingBallSwingsListener::Describe(Schema<WreckingBallSwingsListener>& schema) {
  schema.Event("MonitorBeforeDecouple", &WreckingBallSwingsListener::MonitorBeforeDecouple)
      .Event("DecouplePrimary", &WreckingBallSwingsListener::DecouplePrimary);
}

void WreckingBallSwings::Start() {
  _hitedEnemys.clear();
  _damage = kDamage;
  if (Animator* clips = Anima.Get())
    clips->GetNode().AddComponent<WreckingBallSwingsListener>()->SetOwner(this);
  _currHp = 3;
  for (const Ref<Node>& trigger : {BallTrigger1, BallTrigger2})
    if (Node* node = trigger.Get()) node->AddComponent<BallTriggerListener>()->SetOwner(this);
  // The landing relay is added only if NeedShock is set by now; setting it later adds none.
  if (Node* shock = ShockCollider.Get(); shock && NeedShock)
    shock->AddComponent<BallColliderListener>()->SetOwner(this);
  _type = PropType::Ball;
  Init();
}

void WreckingBallSwings::Update() {
  // Counts all the time; the first clip event sets it back to 0, so at the second it holds the
  // seconds between them.
  activeTime += Time::DeltaTime();
  ShockUpdate();
}

void WreckingBallSwings::GetHit(int, DamageType type) {
  // Explosions and fire leave the ball hanging; other damage types release it.
  if (type != DamageType::boom && type != DamageType::Burn) Active();
}

void WreckingBallSwings::Active() {
  // A second shot in the same frame, or a replayed record, lets nothing go again.
  if (released) return;
  released = true;
  if (Collider* own = OwnCollider()) own->SetEnabled(false);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->TapPropCountAdd2();
  if (Animator* clips = Anima.Get()) clips->SetTrigger(FallName);
  if (PropManager* props = PropManager::Instance()) props->Del(this);
}

void WreckingBallSwings::MonitorBeforeDecouple() {
  if (const Node* swinging = Ball.Get()) {
    preRat = Angle360(*swinging);
    prePos = swinging->Position();
  }
  activeTime = 0;
}

void WreckingBallSwings::DecouplePrimary() {
  if (hasActive) return;
  // released marks the shot, hasActive the swap that follows it; between the two the hanging ball
  // still crushes.
  hasActive = true;
  Node* free = copyBall.Get();
  Node* swinging = Ball.Get();
  if (!free || !swinging) return;
  free->SetActive(true);
  free->SetPosition(swinging->Position());
  free->SetRotation(swinging->Rotation());
  if (Rigidbody* body = BodyOf(free)) {
    // With no time between the two events there is no speed to hand over.
    if (activeTime > 0) {
      // A ball that moved 0.5 along x in 0.1 seconds leaves at 5 units a second.
      const Vec3 moved = swinging->Position() - prePos;
      body->SetVelocity(Vec2(moved.x, moved.y) / activeTime);
      body->SetAngularVelocity(Turn(preRat, Angle360(*swinging)) / activeTime);
    } else {
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    }
  }
  swinging->SetActive(false);
  if (Node* shadow = Shadow.Get()) shadow->SetActive(false);
}

void WreckingBallSwings::TriggerEnter(Collider& collision) {
  if (collision.GetNode().Layer() != PhysicsLayers::EnemyPart || !CanTrigger) return;
  const Rigidbody* body = BodyOf(copyBall.Get());
  const float speed = body ? glm::length(body->Velocity()) : 0;
  // Before the swap hasActive is false, so a motionless free ball does not stop the crushing.
  // After it, the first touch below kRest closes CanTrigger, and later touches return early.
  if (speed < kRest && hasActive) {
    CanTrigger = false;
    NeedShock = false;
    return;
  }
  Crush(collision, BoomPosition(), MaxPower);
}

void WreckingBallSwings::CollisionEnter() { FirstLanding(); }

void WreckingBallSwings::UnenableProp() {
  if (Collider* own = OwnCollider()) own->SetEnabled(false);
  dimming.Dim(GetNode());
}

void WreckingBallSwings::EnableProp() {
  if (Collider* own = OwnCollider()) own->SetEnabled(true);
  dimming.Restore();
}

}  // namespace holdout
