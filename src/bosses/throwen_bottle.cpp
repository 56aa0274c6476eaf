#include "bosses/throwen_bottle.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bosses/throwen_obj.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/qeth_debug.h"
#include "framework/vibration_demo.h"
#include "graphics/particle_system.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "world/survivor_hit_listener.h"

namespace holdout {

namespace {
constexpr float kDensity = 3;
constexpr float kApexBack = 5.5f / 9;
constexpr float kSpinPerFrame = 0.12f;
constexpr float kHitShake = 0.7f;
constexpr float kCloudSeconds = 2;
constexpr float kTrailSeconds = 2;
}  // namespace

void ThrowenBottle::Describe(Schema<ThrowenBottle>& schema) {
  schema.Field("SmoothPar", &ThrowenBottle::SmoothPar);
}

void ThrowenBottle::Init(Vec3 start, Vec3 end, float hurt) {
  startPoint = start;
  endPoint = end;
  damage = hurt;
  hp = 1;
}

void ThrowenBottle::Start() {
  const float reach = glm::distance(Vec2(startPoint), Vec2(endPoint));
  const float lift = Random::Range(0.2f, 0.35f);
  highPoint = {endPoint.x + (startPoint.x - endPoint.x) * kApexBack, startPoint.y + reach * lift, 0};
  pointCount = PathPointCount(glm::distance(startPoint, endPoint), kDensity);
  movePoints = SampleCurve(startPoint, highPoint, endPoint, pointCount);
  index = 0;
}

void ThrowenBottle::Update() {
  if (ended_) return;
  const GameUIManager* hud = GameUIManager::Instance();
  if (hud && hud->isPause) return;
  GetNode().SetRotation(glm::angleAxis(glm::radians(kSpinPerFrame), Vec3(0, 0, 1)) * GetNode().Rotation());
  if (index < pointCount) {
    GetNode().SetLocalPosition(movePoints[static_cast<size_t>(index++)]);
    return;
  }
  ended_ = true;  // a miss simply vanishes
  Destroy(&GetNode());
}

void ThrowenBottle::OnContactEnter(const Contact& contact) {
  if (contact.otherCollider) Touch(*contact.otherCollider);
}

void ThrowenBottle::OnTriggerEnter(Collider& other) { Touch(other); }

void ThrowenBottle::Touch(Collider& other) {
  if (ended_ || other.GetNode().Layer() != PhysicsLayers::SurvivorHit) return;
  SurvivorHitListener* listener = other.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!listener) {
    Qeth_Debug::Log(other.GetNode().Name());
    return;
  }
  listener->GetHit(damage);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime(kHitShake);
  Active();
}

void ThrowenBottle::Active() {
  if (ended_) return;
  ended_ = true;
  const Vec3 at = GetNode().Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::GreenGasExplore, at, kCloudSeconds);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::Gasgrenade), at, false, false);
  Destroy(&GetNode());
}

void ThrowenBottle::RemoveParFromSelf() {
  if (!SmoothPar) return;
  SmoothPar->SetParent(GetNode().Parent(), true);
  Destroy(SmoothPar.Get(), kTrailSeconds);
}

}  // namespace holdout
