#include "world/survivor_base.h"

#include "data/all_level_data.h"
#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/route_point.h"
#include "world/survivor_mananger.h"

namespace holdout {

void SurvivorBase::Describe(Schema<SurvivorBase>& schema) {
  schema.Field("_headPoint", &SurvivorBase::_headPoint);
  schema.Field("_startPoint", &SurvivorBase::_startPoint);
  schema.Field("_endPoint", &SurvivorBase::_endPoint);
}

void SurvivorBase::Init(const SurvivorData& data) {
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->Add(this);
  readyToWork = true;
  routeIndex = data.routeIndex;
}

void SurvivorBase::GetHit(float damage, DamageType) {
  if (GameManager* game = GameManager::GetInstance()) game->hasBeHit = true;
  if (_isDeath) {
    Qeth_Debug::LogError(GetNode().Name() + " has dead!");
    return;
  }
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!global || !global->IsReplay) _hp -= damage;
  if (_hp < MinHP) MinHP = _hp < 0 ? 0 : _hp;
  HitAnima();
  _beHitTimer = 0;
}

void SurvivorBase::HitAnima() {
  if (_hp > 0 || _isDeath) return;
  _hp = 0;
  _isDeath = true;
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->SurvivorDeath(this);
}

}  // namespace holdout
