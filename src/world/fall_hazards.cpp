/*
 * Drives two props that drop onto enemies: a rock held in place until it is released, and a sign
 * that breaks into three falling pieces. Awake puts relay components on child nodes, and these
 * pass trigger and collision events to the owning prop. Active leaves the prop manager's list and
 * starts the fall; after that, TriggerEnter crushes the enemy parts that are touched. A contact at
 * almost no speed marks the rock or piece as settled and ends its crushing.
 */
#include "world/fall_hazards.h"

#include <glm/geometric.hpp>

#include "framework/audio_name.h"
#include "framework/qeth_debug.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

constexpr float kRockDamage = 1000;
constexpr int kRockShocks = 30;
constexpr float kRockGravity = 2;
constexpr Vec2 kRockPush{1, -1};
constexpr float kRockRest = 0.1f;
constexpr float kSignDamage = 100;
constexpr float kSignHits = 3;
constexpr float kPieceRest = 0.01f;

// Nodes are optional: an empty one simply gets no relay, and its events then never reach the
// owner.
template <class R, class Owner>
void AddRelay(Node* node, Owner* owner) {
  if (node) node->AddComponent<R>()->SetOwner(owner);
}

bool IsFireOrBlast(DamageType type) { return type == DamageType::boom || type == DamageType::Burn; }

}  // namespace

void FallRock::Describe(Schema<FallRock>& schema) {
  schema.Inherit<PropBase>()
      .Field("Ball", &FallRock::Ball)
      .Field("CatchPoint", &FallRock::CatchPoint)
      .Field("BallTrigger1", &FallRock::BallTrigger1)
      .Field("MaxPower", &FallRock::MaxPower);
}

void FallRock::Awake() {
  if (Node* holder = CatchPoint.Get()) holder->SetActive(true);
  // Without gravity the ball hangs still until Active gives it kRockGravity and a first push.
  if (Rigidbody* body = BallBody()) body->SetGravityScale(0);
  _damage = kRockDamage;
  shockTotalCount = kRockShocks;
  _currHp = 1;
  AddRelay<FallRockTriggerListener>(BallTrigger1.Get(), this);
  if (NeedShock) AddRelay<FallRockColliderListener>(ShockCollider.Get(), this);
  _type = PropType::TapFallBall;
}

void FallRock::Update() {
  if (!hasActive) TapCheck();
  ShockUpdate();
}

Rigidbody* FallRock::BallBody() const { return Ball ? Ball->GetComponent<Rigidbody>() : nullptr; }

// Points are not counted here: the first hit that passes both tests releases the rock. Damage that
// is neither a shot nor fire or blast passes whatever the trigger type.
void FallRock::GetHit(int, DamageType type) {
  // A shot lets go a rock that answers shots; a blast, fire or a tap one that answers taps.
  const bool shot = type == DamageType::buttle;
  if (shot && triggerType == PropTriggerType::TAP) return;
  if (IsFireOrBlast(type) && triggerType == PropTriggerType::HIT) return;
  Active();
}

void FallRock::Active() {
  if (hasActive) return;
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  PlayAt(AudioName::RockFall, GetNode());
  // The rock's own collider and its holder go off before the ball's collider comes on, so neither
  // is in the way when the ball gets its impulse.
  if (Collider* own = OwnCollider()) own->SetEnabled(false);
  if (Node* holder = CatchPoint.Get()) holder->SetActive(false);
  if (Collider* solid = Ball ? Ball->GetComponent<Collider>() : nullptr) solid->SetEnabled(true);
  if (Rigidbody* body = BallBody()) {
    body->SetGravityScale(kRockGravity);
    body->AddImpulse(kRockPush);
  }
}

void FallRock::TriggerEnter(Collider& collision) {
  if (collision.GetNode().Layer() != PhysicsLayers::EnemyPart || !CanTrigger) return;
  const Rigidbody* body = BallBody();
  // A ball without a body counts as speed 0 and so as settled. At 0.05 the contact ends crushing
  // and landing shocks; at 3 it crushes.
  const float speed = body ? glm::length(body->Velocity()) : 0;
  Qeth_Debug::Log(collision.GetNode().Name() + " speed " + std::to_string(speed));
  if (speed < kRockRest) {
    CanTrigger = false;
    NeedShock = false;
    return;
  }
  Crush(collision, BoomPosition(), MaxPower);
}

void FallRock::CollisionEnter() { FirstLanding(); }

void FallSign::Describe(Schema<FallSign>& schema) {
  schema.Inherit<PropBase>()
      .Field("Upper", &FallSign::Upper)
      .Field("Lower", &FallSign::Lower)
      .Field("Righter", &FallSign::Righter)
      .Field("Self", &FallSign::Self)
      .Field("Smoke", &FallSign::Smoke)
      .Field("MaxPower", &FallSign::MaxPower)
      .Field("ShockColliderUper", &FallSign::ShockColliderUper)
      .Field("ShockColliderLower", &FallSign::ShockColliderLower)
      .Field("ShockColliderRighter", &FallSign::ShockColliderRighter);
}

void FallSign::Awake() {
  _damage = kSignDamage;
  _currHp = kSignHits;
  // These nodes are the trigger children of the pieces: the falling body sits on the parent, which
  // Active switches on and OnTriggerEnter asks for its Rigidbody.
  for (const Ref<Node>& piece : {Upper, Lower, Righter}) AddRelay<FallSignTriggerListener>(piece.Get(), this);
  if (NeedShock)
    for (const Ref<Node>& piece : {ShockColliderUper, ShockColliderLower, ShockColliderRighter})
      AddRelay<FallSignColliderListener>(piece.Get(), this);
  _type = PropType::FallSign;
}

void FallSign::GetHit(int, DamageType) {
  if (broken) return;
  // Each hit costs one point whatever its type, so the third breaks the sign. The sound and the
  // sign's own collider are dealt with here, since Active touches neither.
  _currHp -= 1;
  if (_currHp > 0) return;
  PlayAt(AudioName::RockFall, GetNode());
  if (Collider* own = OwnCollider()) own->SetEnabled(false);
  // A blast or fire that takes the last point breaks the sign as a shot does.
  Active();
}

void FallSign::Active() {
  if (broken) return;
  broken = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  if (Node* intact = Self.Get()) intact->SetActive(false);
  // The parents are switched on, not the triggers, so each whole piece appears as the intact sign
  // vanishes.
  for (const Ref<Node>& piece : {Upper, Lower, Righter})
    if (Node* trigger = piece.Get(); trigger && trigger->Parent()) trigger->Parent()->SetActive(true);
  if (Node* smoke = Smoke.Get()) smoke->SetActive(true);
}

void FallSign::TriggerEnter(Collider& collision, Rigidbody* rd) {
  if (collision.GetNode().Layer() != PhysicsLayers::EnemyPart || !rd) return;
  // CanTrigger lives on the relay, so each piece settles on its own while the others go on
  // crushing. NeedShock belongs to the sign: the first settled piece ends the landing shocks of
  // all three.
  FallSignTriggerListener* relay = rd->GetNode().GetComponentInChildren<FallSignTriggerListener>();
  if (!relay || !relay->CanTrigger) return;
  const float speed = glm::length(rd->Velocity());
  Qeth_Debug::Log(collision.GetNode().Name() + " speed " + std::to_string(speed));
  if (speed < kPieceRest) {
    relay->CanTrigger = false;
    NeedShock = false;
    return;
  }
  const Vec3 at = rd->GetNode().Position();
  Crush(collision, {at.x, at.y, 0}, MaxPower);
}

// IsShock is kept per relay, so each piece shakes once at its first landing, three times at most
// for the sign.
void FallSign::CollisionEnter(FallSignColliderListener& self) {
  if (!NeedShock || self.IsShock) return;
  self.IsShock = true;
  ShockBig();
}

void FallSignTriggerListener::OnTriggerEnter(Collider& collision) {
  FallSign* sign = GetOwner();
  Node* piece = GetNode().Parent();
  if (sign && piece) sign->TriggerEnter(collision, piece->GetComponent<Rigidbody>());
}

}  // namespace holdout
