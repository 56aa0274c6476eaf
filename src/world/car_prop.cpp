/*
 * Runs a wrecked car that loses points to shots, blasts and its own fire until it explodes, and a
 * separate pane that bursts when hit. Awake hangs a CarPart on the body, each window and the
 * headlight: the body's part turns a shot into car damage, the others throw shards through
 * CreateFragment and switch off. While the Fire node is active, Update feeds damage back into
 * GetHit until Active sets off the blast. The body clip must fire DecouplePrimary before
 * DecouplePrimaryEnd, which measures movement against the positions stored in partsPrevPos.
 */
#include "world/car_prop.h"

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "data/data_manager.h"
#include "framework/audio_name.h"
#include "framework/vibration_demo.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

constexpr float kCarDamage = 200;
// Two shots take 5 points to 3 and light the fire; with no further hits, three burn ticks of one
// point each then bring the explosion.
constexpr float kCarHp = 5;
constexpr float kBurningHp = 3;
constexpr float kBlastShake = 0.8f;
// At the default MaxPower of 10 the radial push gets 10 * 10 = 100, while HurtEnemies is given the
// plain 10.
constexpr float kPushFactor = 10;
constexpr float kWindowBurst = 12;
constexpr int kGlassShards = 18;
constexpr float kGlassSpread = 0.8f;
constexpr int kLightShards = 10;
constexpr float kLightSpread = 0.5f;
constexpr float kThrowFactor = 6;
constexpr float kShardSpeed = 1.5f;
constexpr float kPaneSpread = 0.1f;
constexpr float kPaneLift = 0.3f;
constexpr float kPaneRise = 2;

// Drops z before measuring, so the result has length 1 in the plane; a zero vector stays zero
// instead of being divided by zero.
Vec2 Unit(const Vec3& v) {
  const Vec2 d(v.x, v.y);
  const float length = glm::length(d);
  return length > 0 ? d / length : Vec2(0, 0);
}

void IgnorePair(Node& a, Node* b) {
  Collider* first = a.GetComponent<Collider>();
  Collider* second = b ? b->GetComponent<Collider>() : nullptr;
  if (first && second) Physics::IgnoreCollision(*first, *second);
}

}  // namespace

void CarPart::Init(CarProp* carOwner, CarPartType partType) {
  owner = Ref<CarProp>(carOwner);
  type = partType;
  srenderer = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
}

// A body shot costs the car one point whatever its power. Glass and headlight hits leave the car's
// points alone, and _hasActive lets each such part shatter once.
void CarPart::GetHit(const Vec3&, const Vec3& direction, float power) {
  CarProp* car = owner.Get();
  if (!car) return;
  if (type == CarPartType::CARSELF) return car->GetHit(0, DamageType::buttle);
  if (_hasActive) return;
  const Vec2 d = Unit(direction) * power;
  if (type == CarPartType::GLASS)
    car->DecoupleGlass(*this, {d.x, d.y, 0});
  else
    car->DecoupleHeadlight(*this, {d.x, d.y, 0});
  Break();
}

void CarPart::Break() {
  if (SpriteRenderer* sprite = srenderer.Get()) sprite->SetEnabled(false);
  if (Collider* box = GetNode().GetComponent<Collider>()) box->SetEnabled(false);
  _hasActive = true;
}

void CarPart::DestroySelf() {
  if (!_hasActive) Break();
  const auto key = type == CarPartType::GLASS ? AudioName::GlassBeHit : AudioName::EEBeHit;
  PlayAt(AudioName::GetAudioByIndex(key, -1), GetNode());
}

void CarProp::Describe(Schema<CarProp>& schema) {
  schema.Inherit<PropBase>()
      .Field("Fire", &CarProp::Fire)
      .Field("Explore", &CarProp::Explore)
      .Field("Glasss", &CarProp::Glasss)
      .Field("HeadlightCar", &CarProp::HeadlightCar)
      .Field("CarSelf", &CarProp::CarSelf)
      .Field("CarBackCollider", &CarProp::CarBackCollider)
      .Field("Parts", &CarProp::Parts)
      .Field("CarHeadlights", &CarProp::CarHeadlights)
      .Field("MaxPower", &CarProp::MaxPower)
      .Field("HitName", &CarProp::HitName)
      .Field("DieName", &CarProp::DieName);
}

void CarListener::Describe(Schema<CarListener>& schema) {
  schema.Event("DecouplePrimary", &CarListener::DecouplePrimary)
      .Event("DecouplePrimaryEnd", &CarListener::DecouplePrimaryEnd);
}

void CarProp::Awake() {
  _damage = kCarDamage * LevelHPRate();
  _type = PropType::CAR;
  _hp = _currHp = kCarHp;
  _power = 10;
  _propDamage = 5;
  hasActive = false;
  if (Node* body = CarSelf.Get()) {
    animator = Ref<Animator>(body->GetComponent<Animator>());
    body->AddComponent<CarPart>()->Init(this, CarPartType::CARSELF);
    body->AddComponent<CarListener>()->SetOwner(this);
  }
  for (const Ref<Node>& window : Glasss)
    if (window) window->AddComponent<CarPart>()->Init(this, CarPartType::GLASS);
  if (Node* light = HeadlightCar.Get()) light->AddComponent<CarPart>()->Init(this, CarPartType::HEADLIGHT);
}

void CarProp::Update() {
  // The Fire node's active flag is itself the burning state, so a car without that node takes no
  // burn ticks.
  if (hasActive || !Fire || !Fire->ActiveSelf()) return;
  HitTimer += Time::DeltaTime();
  if (HitTimer >= 1) {
    GetHit(0, DamageType::Self);
    // Restarting from zero drops the surplus: a single frame of 2.5 seconds still costs one point.
    HitTimer = 0;
  }
}

void CarProp::GetHit(int, DamageType type) {
  if (hasActive) return;
  const auto burn = [this] {
    if (Node* fire = Fire.Get()) fire->SetActive(true);
  };
  // A loss of two can jump over 3, as from 4 to 2, so the fire is lit for anything at or below it.
  // The equality test further down serves the one-point steps.
  if (type == DamageType::boom || type == DamageType::Burn) {
    _currHp -= 2;
    if (_currHp <= kBurningHp) burn();
  } else {
    _currHp -= 1;
    // The shot that takes the last point skips the hit trigger, because Active then sets DieName
    // on the same animator.
    if (type == DamageType::buttle && _currHp > 0)
      if (Animator* clips = animator.Get()) clips->SetTrigger(HitName);
  }
  if (_currHp == kBurningHp)
    burn();
  else if (_currHp <= 0)
    Active();
}

void CarProp::Active() {
  if (hasActive) return;
  RadialPush(GetNode().Position(), _attRange, PropLayers::kLooseAndDebrisMask, MaxPower * kPushFactor,
             BoomPosition());
  if (Animator* clips = animator.Get()) clips->SetTrigger(DieName);
  const Vec3 blastAt = Explore ? Explore->Position() : GetNode().Position();
  // The direction runs from the window to the blast and CreateFragment pushes against it, so the
  // shards fly away from the blast. Windows already shot out ignore the call.
  for (const Ref<Node>& window : Glasss)
    if (CarPart* part = window ? window->GetComponent<CarPart>() : nullptr)
      part->GetHit({0, 0, 0}, blastAt - window->Position(), kWindowBurst);
  if (Node* effect = Explore.Get()) effect->SetActive(true);
  for (const Ref<Node>& glow : CarHeadlights)
    if (glow) glow->SetActive(false);
  // Set before HurtEnemies, so a hit that reaches this car during its own blast returns at once.
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  PlayAt(AudioName::BigBoom, GetNode());
  if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(kBlastShake);
  HurtEnemies({.centre = GetNode().Position(),
               .range = _attRange,
               .damage = _damage,
               .hitPoint = BoomPosition(),
               .power = MaxPower});
}

void CarProp::DecoupleGlass(CarPart& glass, const Vec3& power) {
  CreateFragment(glass.GetNode(), power, kGlassShards, kGlassSpread);
}

void CarProp::DecoupleHeadlight(CarPart& headlight, const Vec3& power) {
  CreateFragment(headlight.GetNode(), power, kLightShards, kLightSpread);
}

void CarProp::IgnoreBody(Node& piece) {
  IgnorePair(piece, CarSelf.Get());
  IgnorePair(piece, CarBackCollider.Get());
}

// Shards start at random offsets of up to r on each axis, and r also scales their size. The
// impulse runs against power, grows with the distance d from the centre and has a random sideways
// share w. With power (12, 0), d 0.5 and w 0.2 it is (-9, 1.2); a shard at the exact centre gets
// none.
void CarProp::CreateFragment(Node& tr, const Vec3& power, int count, float r) {
  for (int i = 0; i < count; ++i) {
    Node* shard = CloneDebris(PropManager::glassPathNameStart, PropManager::glassCount, &tr);
    if (!shard) continue;
    const float u = Random::Range(-r, r);
    const float v = Random::Range(-r, r);
    shard->SetPosition(tr.Position() + Vec3(u, v, 0));
    shard->SetLocalScale(shard->LocalScale() * r * GetNode().LocalScale().x);
    IgnoreBody(*shard);
    const Vec3 offset = shard->Position() - tr.Position();
    const float d = glm::length(Vec2(offset.x, offset.y));
    const float w = Random::Range(-r, r);
    if (Rigidbody* body = shard->GetComponent<Rigidbody>())
      body->AddImpulse(Vec2(-power.x, -power.y) * d * kShardSpeed + Vec2(-power.y, power.x) * d * w);
  }
}

void CarProp::DecouplePrimary() {
  partsPrevPos.clear();
  // A missing part still stores a zero position, so the indices keep matching those of Parts.
  for (const Ref<Node>& part : Parts) partsPrevPos.push_back(part ? part->Position() : Vec3(0, 0, 0));
}

void CarProp::DecouplePrimaryEnd() {
  for (size_t i = 0; i < Parts.size() && i < partsPrevPos.size(); ++i) {
    Node* part = Parts[i].Get();
    if (!part) continue;
    Node* piece = Engine::Get().Instantiate(*part, part->Parent());
    piece->SetPosition(part->Position());
    piece->SetLocalScale(part->LocalScale());
    if (Collider* box = piece->GetComponent<Collider>()) box->SetEnabled(true);
    Rigidbody* body = piece->AddComponent<Rigidbody>();
    body->SetGravityScale(DataManager::GScale);
    IgnoreBody(*piece);
    // A part that the clip moved by (0.5, 0.2) leaves with an impulse of (3, 1.2); one that stayed
    // put gets no push.
    const Vec3 moved = part->Position() - partsPrevPos[i];
    body->AddImpulse(Vec2(moved.x, moved.y) * kThrowFactor);
    part->SetActive(false);
  }
}

void GlassFragment::Describe(Schema<GlassFragment>& schema) {
  schema.Field("fragments", &GlassFragment::fragments);
}

void GlassFragment::Start() { srenderer = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>()); }

void GlassFragment::GetHit(const Vec3&, const Vec3&, float Addpower) {
  if (SpriteRenderer* sprite = srenderer.Get()) sprite->SetEnabled(false);
  Node* shards = fragments.Get();
  if (shards) shards->SetActive(true);
  if (Collider* pane = GetNode().GetComponent<Collider>()) pane->SetEnabled(false);
  if (!shards) return;
  const Vec3 right = GetNode().Right();
  const Vec3 up = GetNode().Up();
  std::vector<Rigidbody*> bodies;
  shards->GetComponentsInChildren(bodies);
  for (Rigidbody* body : bodies) {
    const Vec3 local = body->GetNode().LocalPosition();
    // Pushes along the pane's own axes, so a rotated pane bursts in its own frame. With Addpower
    // 10, a shard at local (0.5, 0.2) gets 0.5 sideways and 10 upward; one below local y -0.3 is
    // pushed down.
    const Vec3 push = (right * (local.x * kPaneSpread) + up * ((local.y + kPaneLift) * kPaneRise)) * Addpower;
    body->AddImpulse({push.x, push.y});
  }
}

}  // namespace holdout
