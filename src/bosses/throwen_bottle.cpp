/*
 * Moves a bottle along a curve sampled once in Start from the points Init stored, so Init must
 * come before Start. Each Update takes one step through Advance. Running out of points removes the
 * bottle silently, while hurting a survivor in Touch bursts it through Active; both endings set
 * ended_, so whichever comes first shuts out the other.
 */
#include "bosses/throwen_bottle.h"

#include <glm/geometric.hpp>

#include "bosses/throwen_obj.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

namespace {
constexpr float kDensity = 3;
constexpr float kApexBack = 5.5f / 9;
constexpr float kSpinPerFrame = 0.12f;
constexpr float kHitShake = 0.7f;
constexpr float kCloudSeconds = 2;
}  // namespace

void ThrowenBottle::Describe(Schema<ThrowenBottle>& schema) {
  schema.Field("SmoothPar", &ThrowenBottle::SmoothPar);
}

void ThrowenBottle::Init(const Vec3& start, const Vec3& end, float hurt) {
  startPoint = start;
  endPoint = end;
  damage = hurt;
  hp = 1;
}

void ThrowenBottle::Start() {
  const float reach = glm::distance(Vec2(startPoint), Vec2(endPoint));
  const float lift = Random::Range(0.2f, 0.35f);
  // Places the high point nearer the throw than the target, and above the start by 0.2 to 0.35 of
  // the reach. From (9, 2) to (0, 2) with a lift of 0.3, it lies at (5.5, 4.7).
  highPoint = {endPoint.x + (startPoint.x - endPoint.x) * kApexBack, startPoint.y + reach * lift, 0};
  pointCount = PathPointCount(glm::distance(startPoint, endPoint), kDensity);
  movePoints = SampleCurve(startPoint, highPoint, endPoint, pointCount);
  index = 0;
  // Takes the first step at once instead of waiting for Update.
  Advance();
}

void ThrowenBottle::Update() {
  if (ended_ || ThrowsPaused()) return;
  Spin(GetNode(), kSpinPerFrame);
  Advance();
}

void ThrowenBottle::Advance() {
  // True means the path still has points to follow.
  if (StepAlong(GetNode(), movePoints, index, pointCount)) return;
  ended_ = true;  // a miss simply vanishes
  Destroy(&GetNode());
}

// Contacts and triggers share Touch, so the bottle works with solid or trigger colliders. The
// collider may be null, and Touch needs a reference.
void ThrowenBottle::OnContactEnter(const Contact& contact) {
  if (contact.otherCollider) Touch(*contact.otherCollider);
}

void ThrowenBottle::OnTriggerEnter(Collider& other) { Touch(other); }

// Other layers, the ground included, don't stop the bottle; nor does a survivor for whom
// HurtSurvivor returns false.
void ThrowenBottle::Touch(Collider& other) {
  if (ended_ || other.GetNode().Layer() != PhysicsLayers::SurvivorHit || !HurtSurvivor(other, damage, true))
    return;
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime(kHitShake);
  Active();
}

void ThrowenBottle::Active() {
  if (ended_) return;
  // Set before the burst so that a second touch cannot hurt or burst again.
  ended_ = true;
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::GreenGasExplore, at, kCloudSeconds);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::Gasgrenade), at, false, false);
  Destroy(&GetNode());
}

void ThrowenBottle::RemoveParFromSelf() { LeaveTrail(GetNode(), SmoothPar); }

}  // namespace holdout
