#include "world/survivor_base.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "scene/schema.h"
#include "world/survivor_mananger.h"

namespace holdout {

void SurvivorBase::Describe(Schema<SurvivorBase>& schema) { schema.Field("_maxHP", &SurvivorBase::_maxHP); }

void SurvivorBase::Init(const SurvivorData&) {
  _hp = _maxHP;
  MinHP = _maxHP;
  _isDeath = false;
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->Add(this);
}

void SurvivorBase::GetHit(float damage, DamageType) {
  if (_isDeath) return;
  if (GameManager* game = GameManager::GetInstance()) game->hasBeHit = true;
  _hp = std::max(0.0f, _hp - damage);
  MinHP = std::min(MinHP, _hp);
  if (_hp > 0) return;
  _isDeath = true;
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->SurvivorDeath(this);
}

}  // namespace holdout
