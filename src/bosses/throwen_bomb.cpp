/*
 * Runs a bomb whose fall is left to physics and which can end in two ways. Update looks for ground
 * below and Touch for survivors, and both lead to Explode; a shot goes through GetHit to Active, a
 * weaker burst. Damage is dealt only in Touch, before the blast, so neither burst hurts anyone by
 * itself.
 */
#include "bosses/throwen_bomb.h"

#include "bosses/throwen_obj_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

namespace {
constexpr float kEffectSeconds = 5;
constexpr float kBlastShake = 0.1f;
constexpr float kBreakShake = 0.03f;
constexpr float kBlastPitch = 1.75f;
constexpr float kBreakVolume = 0.9f;
constexpr float kBreakPitch = 0.9f;
constexpr float kGroundProbe = 1;
}  // namespace

void ThrowenBomb::Describe(Schema<ThrowenBomb>& schema) { schema.Inherit<ThrowenObj>(); }

// Sets the shared fields here without calling ThrowenObj::Init, so a change made there does not
// reach the bomb.
void ThrowenBomb::Init(const Vec3&, const Vec3&, float hurt) {
  // It falls by its body's weight from where it was let go: it keeps no points.
  damage = hurt;
  _type = ThrowenObjType::Bomb;
  hp = 1;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Add(this);
}

void ThrowenBomb::Update() {
  if (ended_ || ThrowsPaused()) return;
  const Vec3 at = GetNode().Position();
  // The probe reaches one unit below the node, so the blast comes just above the ground without
  // waiting for a contact: at height 2.8 over ground at 2, the gap of 0.8 sets it off.
  if (Physics::Raycast({at.x, at.y}, {0, -1}, kGroundProbe, PhysicsLayers::kGroundMask, false)) Explode();
}

void ThrowenBomb::Touch(Collider& other) {
  // HurtSurvivor stands last because it has an effect: it must not run for an ended bomb or
  // another layer. When it returns false the bomb keeps falling.
  if (ended_ || other.GetNode().Layer() != PhysicsLayers::SurvivorHit || !HurtSurvivor(other, damage, false))
    return;
  // A direct hit shakes once here and again in Explode; a ground blast has only the second shake.
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime();
  Explode();
}

void ThrowenBomb::Explode() {
  if (ended_) return;
  Leave();
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::MissileHit, at, kEffectSeconds);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kBlastShake);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::BigBoom), at, 1, kBlastPitch, false, false);
  Destroy(&GetNode());
}

// A shot for which TakeShot returns false leaves the bomb falling.
void ThrowenBomb::GetHit(float shot) {
  if (TakeShot(shot)) Active();
}

// Shakes at 0.03 against the blast's 0.1. As in Explode, a missing manager only drops its own
// effect, and the bomb is still removed.
void ThrowenBomb::Active() {
  if (ended_) return;
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::MissileBreak, at, kEffectSeconds);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kBreakShake);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::BreakingGlass, 1), at, kBreakVolume, kBreakPitch, false,
                false);
  Leave();
  Destroy(&GetNode());
}

}  // namespace holdout
