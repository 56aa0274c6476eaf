/*
 * Holds what thrown objects have in common: hurting a survivor, walking a precomputed path, taking
 * shots and leaving the register. Paths are sized in frames by PathPointCount, since StepAlong
 * uses one point per call. TakeShot only reports that an object is down; the derived kind must
 * then burst and call Leave, which sets the flag that turns away later shots.
 */
#include "bosses/throwen_obj.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "bosses/throwen_obj_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/particle_system.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/survivor_hit_listener.h"

namespace holdout {

namespace {
constexpr float kFramesPerSecond = 60;
constexpr int kMostPoints = 60 * 30;
constexpr float kTrailSeconds = 2;
}  // namespace

bool HurtSurvivor(const Collider& other, float damage, bool logMissing) {
  SurvivorHitListener* listener = other.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!listener) {
    if (logMissing) Qeth_Debug::Log(other.GetNode().Name());
    return false;
  }
  listener->GetHit(damage);
  return true;
}

bool ThrowsPaused() {
  const GameUIManager* hud = GameUIManager::Instance();
  return hud && hud->isPause;
}

void Spin(Node& node, float degrees) {
  node.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * node.Rotation());
}

bool StepAlong(Node& node, const std::vector<Vec3>& movePoints, int& index, int pointCount) {
  if (index >= pointCount) return false;
  node.SetLocalPosition(movePoints[static_cast<size_t>(index++)]);
  return true;
}

void LeaveTrail(const Node& node, const Ref<Node>& trail) {
  if (!trail) return;
  trail->SetParent(node.Parent(), true);
  Destroy(trail.Get(), kTrailSeconds);
}

// Scaling by the frame rate keeps the flight time steady. A distance of 20 at density 6 gives 120
// points at 60 frames a second and 60 points at 30, two seconds either way. A zero, negative or
// non-finite result gives an empty path, and 1800 is the most.
int PathPointCount(float distance, float density) {
  const GlobalManager* global = GlobalManager::GetInstance();
  const float fps = global ? global->f_FPS : kFramesPerSecond;
  const float points = distance * density * fps / kFramesPerSecond;
  if (!std::isfinite(points) || points <= 0) return 0;
  return std::min(RoundToInt(points), kMostPoints);
}

// The end point itself is left out: with n = 4 the last sample is at t = 0.75. An n of zero or
// less gives an empty list, and no division takes place.
std::vector<Vec3> SampleCurve(const Vec3& from, const Vec3& over, const Vec3& to, int n) {
  std::vector<Vec3> points;
  points.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    points.push_back(glm::mix(glm::mix(from, over, t), glm::mix(over, to, t), t));
  }
  return points;
}

void ThrowenObj::Describe(Schema<ThrowenObj>& schema) { schema.Field("SmoothPar", &ThrowenObj::SmoothPar); }

// Does not register the object. A derived kind sets its type after this and then calls Add, which
// counts by type.
void ThrowenObj::Init(const Vec3& start, const Vec3& end, float hurt) {
  startPoint = start;
  endPoint = end;
  damage = hurt;
  hp = 1;
  const ParticleSystem* trail = GetNode().GetComponentInChildren<ParticleSystem>(true);
  SmoothPar = trail ? &trail->GetNode() : nullptr;
}

// Damage adds up over several shots, and the one that brings hp to zero or below is counted. The
// caller must end the object on true, or the next shot would be counted again.
bool ThrowenObj::TakeShot(float shot) {
  if (ended_) return false;
  hp -= shot;
  if (hp > 0) return false;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) {
    if (_type == ThrowenObjType::Stone) ++registry->hitalbeThrowenObjHitCount;
    ++registry->hitCount;
  }
  return true;
}

void ThrowenObj::OnContactEnter(const Contact& contact) {
  if (contact.otherCollider) Touch(*contact.otherCollider);
}

void ThrowenObj::OnTriggerEnter(Collider& other) { Touch(other); }

void ThrowenObj::PlaySoundAt(std::string_view name, float volume, float pitch) const {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(name), GetNode().Position(), volume, pitch, false, false);
}

void ThrowenObj::Leave() {
  ended_ = true;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Del(this);
}

}  // namespace holdout
