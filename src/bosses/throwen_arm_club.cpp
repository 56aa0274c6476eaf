/*
 * Flies a club in a straight line, spinning, until the ground, a survivor or a shot ends it. Init
 * fixes the direction and speed that Start and Update then use through Fly, so it has to run
 * first. Touch and GetHit both finish in ClubActive, which turns the flying club into a loose
 * physical body and removes this component from it.
 */
#include "bosses/throwen_arm_club.h"

#include <glm/geometric.hpp>

#include "bosses/throwen_obj_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

namespace {
constexpr float kBaseSpeed = 20;
constexpr float kLifetime = 5;
constexpr float kSpinPerFrame = 0.24f;
constexpr float kBreakPush = 8;
constexpr float kBreakLift = 0.3f;
constexpr float kBreakVolume = 0.8f;
constexpr float kBreakPitch = 1.2f;
}  // namespace

void ThrowenArmClub::Describe(Schema<ThrowenArmClub>& schema) {
  schema.Inherit<ThrowenObj>();
  schema.Field("ForcePoint", &ThrowenArmClub::ForcePoint);
}

void ThrowenArmClub::Init(const Vec3& start, const Vec3& end, float hurt) {
  _type = ThrowenObjType::ArmClub;
  // The factor gives each club its own pace, between 16 and 18 units a second.
  speed = kBaseSpeed * Random::Range(0.8f, 0.9f);
  ThrowenObj::Init(start, end, hurt);
  // Normalizing a zero vector would give NaN and spoil the position, so equal points leave the
  // club hanging where it is.
  targetDirct = glm::length(end - start) > 0 ? glm::normalize(end - start) : Vec3(0);
  // Limits the life of a club that never hits anything.
  Destroy(&GetNode(), kLifetime);
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Add(this);
}

void ThrowenArmClub::Start() { Fly(); }

void ThrowenArmClub::Update() {
  if (ended_ || ThrowsPaused()) return;
  Spin(GetNode(), kSpinPerFrame);
  Fly();
}

void ThrowenArmClub::Fly() {
  GetNode().SetPosition(GetNode().Position() + targetDirct * Time::DeltaTime() * speed);
}

// The layer test comes first, so HurtSurvivor runs only for survivors. If it returns false, the
// club flies on.
void ThrowenArmClub::Touch(Collider& other) {
  if (ended_) return;
  const int layer = other.GetNode().Layer();
  if (layer == PhysicsLayers::Ground ||
      (layer == PhysicsLayers::SurvivorHit && HurtSurvivor(other, damage, true)))
    ClubActive();
}

void ThrowenArmClub::GetHit(float shot) {
  if (TakeShot(shot)) ClubActive();
}

void ThrowenArmClub::ClubActive() {
  if (ended_) return;
  Leave();
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::DustCloudWood, at, kLifetime);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::WoodDebris), at, kBreakVolume, kBreakPitch, true, false);
  GetNode().SetLayer(PhysicsLayers::Debris);
  std::vector<Collider*> colliders;
  GetNode().GetComponentsInChildren(colliders, true);
  // Triggers pass through things; solid colliders let the broken club collide.
  for (Collider* collider : colliders) collider->SetTrigger(false);
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    // Must precede the impulse, which a body that isn't dynamic would ignore.
    body->SetType(BodyType::Dynamic);
    // Throws the club back the way it came and slightly up: flying along (1, 0), it gets (-8,
    // 2.4).
    const Vec3 push = (-targetDirct + Vec3(0, kBreakLift, 0)) * kBreakPush;
    const Vec3 from = ForcePoint ? ForcePoint->Position() : at;
    body->AddForceAtPosition({push.x, push.y}, {from.x, from.y}, ForceMode::Impulse);
  }
  Destroy(&GetNode(), kLifetime);
  // Removes only the component, so the node can go on tumbling without this code moving it.
  Destroy(this);
}

}  // namespace holdout
