#include "bosses/throwen_obj.h"

#include <glm/gtc/quaternion.hpp>

#include "bosses/throwen_obj_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/particle_system.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/survivor_hit_listener.h"

namespace holdout {

namespace {
constexpr float kFramesPerSecond = 60;
}

int PathPointCount(float distance, float density) {
  const GlobalManager* global = GlobalManager::GetInstance();
  const float fps = global ? global->f_FPS : kFramesPerSecond;
  return RoundToInt(distance * density * fps / kFramesPerSecond);
}

void ThrowenObj::Describe(Schema<ThrowenObj>& schema) { schema.Field("SmoothPar", &ThrowenObj::SmoothPar); }

void ThrowenObj::Init(Vec3 start, Vec3 end, float hurt) {
  startPoint = start;
  endPoint = end;
  damage = hurt;
  hp = 1;
  const ParticleSystem* trail = GetNode().GetComponentInChildren<ParticleSystem>(true);
  SmoothPar = trail ? &trail->GetNode() : nullptr;
}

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

bool ThrowenObj::HurtSurvivor(const Collider& other, bool logMissing) const {
  SurvivorHitListener* listener = other.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!listener) {
    if (logMissing) Qeth_Debug::Log(other.GetNode().Name());
    return false;
  }
  listener->GetHit(damage);
  return true;
}

bool ThrowenObj::Paused() {
  const GameUIManager* hud = GameUIManager::Instance();
  return hud && hud->isPause;
}

void ThrowenObj::Spin(float degrees) {
  GetNode().SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * GetNode().Rotation());
}

void ThrowenObj::Leave() {
  ended_ = true;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Del(this);
}

}  // namespace holdout
