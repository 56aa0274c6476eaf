/*
 * Lobs a stone along a curve worked out once in Start, one point per unpaused frame. It ends by
 * landing in Advance, or by hitting a survivor or being shot, which both go through StoneActive.
 * Each ending calls Leave, and the ended_ flag this sets keeps a second one from following.
 */
#include "bosses/throwen_stone.h"

#include <glm/geometric.hpp>

#include "bosses/throwen_obj_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

namespace {
constexpr float kDensity = 6;
constexpr float kApexBack = 2.5f / 9;
// Degrees per frame, not per second: at 60 frames a second the stone turns 6 degrees in a second.
constexpr float kSpinPerFrame = 0.1f;
constexpr float kHitShake = 1.2f;
constexpr float kRubbleSeconds = 5;
}  // namespace

void ThrowenStone::Describe(Schema<ThrowenStone>& schema) { schema.Inherit<ThrowenObj>(); }

void ThrowenStone::Init(const Vec3& start, const Vec3& end, float hurt) {
  ThrowenObj::Init(start, end, hurt);
  // The type has to be in place before Add, which counts stones separately.
  _type = ThrowenObjType::Stone;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Add(this);
}

void ThrowenStone::Start() {
  const float reach = glm::distance(Vec2(startPoint), Vec2(endPoint));
  const float lift = Random::Range(0.2f, 0.4f);
  // This is the curve's control point, not a point the stone passes through. Thrown level from x =
  // 18 to x = 0 it lies at x = 5, between 3.6 and 7.2 up, and the stone itself rises to half that
  // height.
  highPoint = {endPoint.x + (startPoint.x - endPoint.x) * kApexBack,
               (startPoint.y + endPoint.y) * 0.5f + reach * lift, 0};
  pointCount = PathPointCount(glm::distance(startPoint, endPoint), kDensity);
  movePoints = SampleCurve(startPoint, highPoint, endPoint, pointCount);
  index = 0;
  Advance();
}

void ThrowenStone::Update() {
  if (ended_ || ThrowsPaused()) return;
  Spin(GetNode(), kSpinPerFrame);
  Advance();
}

void ThrowenStone::Advance() {
  // False comes on the call after the last point, so the stone is shown there for a frame before
  // it lands. Landing hurts nobody and plays no sound; damage comes only through Touch.
  if (StepAlong(GetNode(), movePoints, index, pointCount)) return;
  // The path's end: rubble where it lands, and nothing more.
  Leave();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::Stone, GetNode().Position(), kRubbleSeconds);
  Destroy(&GetNode());
}

void ThrowenStone::Touch(Collider& other) {
  // The damage is dealt inside the last test, so a stone that has ended or met another layer must
  // be turned away before it.
  if (ended_ || other.GetNode().Layer() != PhysicsLayers::SurvivorHit || !HurtSurvivor(other, damage, false))
    return;
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime(kHitShake);
  StoneActive();
}

void ThrowenStone::GetHit(float shot) {
  if (TakeShot(shot)) StoneActive();
}

void ThrowenStone::StoneActive() {
  // A touch and a shot can both arrive before the node is gone; the second finds ended_ set and
  // adds no more rubble or sound.
  if (ended_) return;
  Leave();
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::Stone, at, kRubbleSeconds);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::RockFall), at, false, false);
  Destroy(&GetNode());
  RemoveParFromSelf();
}

void ThrowenStone::RemoveParFromSelf() { LeaveTrail(GetNode(), SmoothPar); }

}  // namespace holdout
