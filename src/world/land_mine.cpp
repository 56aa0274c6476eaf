/*
 * Sets off a blast when a zombie's sensor touches a mine, whether dug in or dropped by parachute.
 * Each kind's Awake calls SetUp for the damage and the lights; a later trigger contact leads to
 * Active, which hurts enemies and pushes loose bodies. The parachute mine first lowers its body in
 * Update and stays unarmed until it lands. The flag hasActive, shared by both kinds, keeps the
 * blast to a single run.
 */
#include "world/land_mine.h"

#include <vector>

#include "animation/animator.h"
#include "framework/audio_name.h"
#include "framework/vibration_demo.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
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

constexpr float kPlacedDamage = 500;
constexpr float kIceDamage = 50;
constexpr float kParachuteDamage = 800;
constexpr float kParachuteShake = 1;
constexpr float kRootLinger = 5;

void ShowRenderer(Node* node, bool shown) {
  if (SpriteRenderer* sprite = node ? node->GetComponent<SpriteRenderer>() : nullptr)
    sprite->SetEnabled(shown);
}

}  // namespace

void LandMineCore::Describe(Schema<LandMineCore>& schema) {
  schema.Inherit<PropBase>()
      .Field("LandMineSelf", &LandMineCore::LandMineSelf)
      .Field("Explosion", &LandMineCore::Explosion)
      .Field("MaxPower", &LandMineCore::MaxPower)
      .Field("Light", &LandMineCore::Light)
      .Field("BigLight", &LandMineCore::BigLight);
}

// The level's rate is applied here once, so Active uses _damage as it stands: at a rate of 2, a
// placed mine's 500 becomes 1000.
void LandMineCore::SetUp(float damage) {
  _type = PropType::LANDMINE;
  _damage = damage * LevelHPRate();
  _power = 10;
  _propDamage = 5;
  hasActive = false;
  SetLights(false);
  StartRoutine(ShowLight());
}

Routine LandMineCore::ShowLight() {
  // This draw skips GetRandom on purpose of order: it only staggers the blinking, and a recorded
  // draw here would shift the ones that decide play.
  co_await Seconds(Random::Range(0.0f, 1.0f));
  SetLights(true);
}

// The lights are switched by their renderers, so that the mine's parts stay the same while they blink.
void LandMineCore::SetLights(bool shown) {
  ShowRenderer(Light.Get(), shown);
  ShowRenderer(BigLight.Get(), shown);
}

void LandMineCore::OnTriggerEnter(Collider& collision) {
  // Armed is what holds a falling parachute mine back; a zombie touching it in the air sets
  // nothing off.
  if (!hasActive && Armed() && collision.GetNode().Layer() == PhysicsLayers::MineTrigger) Active();
}

void LandMineCore::Active() {
  if (hasActive) return;
  if (Node* effect = Explosion.Get()) effect->SetActive(true);
  // The whole root goes, but only after kRootLinger seconds, so that the explosion effect has time
  // to play. Until then the mine is merely hidden.
  Node* root = GetNode().Parent() ? GetNode().Parent() : &GetNode();
  Destroy(root, kRootLinger);
  ShowRenderer(LandMineSelf.Get(), false);
  SetLights(false);
  // Set before the blast reaches other props, so a call that comes back to Active during it
  // returns at once.
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  PlayAt(AudioName::BigBoom, GetNode());
  const Vec3 at = GetNode().Position();
  if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(shake);
  HurtEnemies(
      {.centre = at, .range = _attRange, .damage = _damage, .hitPoint = BoomPosition(), .power = MaxPower});
  if (reachesProps) ChainProps(at, _attRange, &GetNode());
  RadialPush(BoomPosition(), _attRange, PropLayers::kLooseMask, MaxPower, BoomPosition());
}

void LandMine::Describe(Schema<LandMine>& schema) {
  schema.Inherit<LandMineCore>().Field("isIce", &LandMine::isIce);
}

void LandMine::Awake() { SetUp(isIce ? kIceDamage : kPlacedDamage); }

void ParachuteLandMine::Describe(Schema<ParachuteLandMine>& schema) {
  schema.Inherit<LandMineCore>();
  DescribeDescent(schema);
}

// The descent is prepared here rather than in a Start, so the body has no gravity before its first
// Update.
void ParachuteLandMine::Awake() {
  _type = PropType::LANDMINE;
  Init();
  PlayAt(AudioName::ParachuteOpen, GetNode());
  shake = kParachuteShake;
  reachesProps = false;
  SetUp(kParachuteDamage);
}

void ParachuteLandMine::Init() {
  Node* body = LandMineSelf.Get();
  if (body) {
    std::vector<Collider*> colliders;
    body->GetComponents(colliders);
    // If the body has several solid colliders, the last one listed is kept.
    for (Collider* collider : colliders)
      if (!collider->IsTrigger()) col2D = Ref<Collider>(collider);
    rd2D = Ref<Rigidbody>(body->GetComponent<Rigidbody>());
  }
  if (Collider* solid = col2D.Get()) solid->SetEnabled(false);
  if (Rigidbody* rigid = rd2D.Get()) {
    // The scale must be read before it is zeroed, because Land puts this value back. Until then
    // Update alone moves the body, at a steady speed.
    startGS = rigid->GravityScale();
    rigid->SetGravityScale(0);
  }
  if (Node* canopy = Parachute.Get())
    animator = Ref<Animator>(canopy->GetComponentInChildren<Animator>(true));
  _hitedEnemys.clear();
  // It always falls under the registry, wherever the wave dropped it.
  if (PropManager* props = PropManager::Instance()) {
    if (Node* root = GetNode().Parent()) root->SetParent(&props->GetNode(), true);
    props->Add(this);
  }
}

void ParachuteLandMine::Update() {
  if (hasLand) return;
  // At a Speed of 2, a frame of 0.05 seconds lowers the body by 0.1.
  if (Node* body = LandMineSelf.Get()) body->Translate({0, -Speed * Time::DeltaTime(), 0});
  if (CheckLand()) {
    // This both ends the descent and arms the mine, as Armed returns hasLand.
    hasLand = true;
    Land();
  }
}

void ParachuteLandMine::Land() {
  // The qualified name is needed: this class's own Land hides the inherited one.
  ParachuteDescent::Land(GetNode());
  if (Collider* solid = col2D.Get()) solid->SetEnabled(true);
  if (Rigidbody* rigid = rd2D.Get()) rigid->SetGravityScale(startGS);
}

}  // namespace holdout
