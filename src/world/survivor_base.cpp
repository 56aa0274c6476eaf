#include "world/survivor_base.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/survivor_mananger.h"

namespace holdout {

void SurvivorBase::Describe(Schema<SurvivorBase>&) {}

void SurvivorBase::Init(SurvivorData data) {
  if (SurvivorMananger* manager = SurvivorMananger::Instance()) manager->Register(this);
  readyToWork = true;
  _routeIndex = data.routeIndex;
}

void SurvivorBase::GetHit(float damage, DamageType) {
  if (GameManager* game = GameManager::GetInstance()) game->hasBeHit = true;
  if (_isDeath) {
    Qeth_Debug::Log(GetNode().Name() + " has dead!");
    return;
  }
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!global || !global->IsReplay) _hp -= damage;
  MinHP = std::max(0.0f, std::min(MinHP, _hp));
  HitAnima();
  _beHitTimer = 0;
}

}  // namespace holdout
