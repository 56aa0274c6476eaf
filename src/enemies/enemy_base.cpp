#include "enemies/enemy_base.h"

#include "data/game_data_manager.h"
#include "enemies/enemy_manager.h"
#include "scene/schema.h"

namespace holdout {

void EnemyBase::Describe(Schema<EnemyBase>&) {}

void EnemyBase::Init(const ItemData& data, const EnemyData& enemyData, bool, int, int) {
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  type = data.type;
  _maxHP = static_cast<float>(enemyData.MaxHp) * (level ? level->LevelHPRate : 1);
  _hp = _maxHP;
  _isDeath = false;
  if (EnemyManager* registry = EnemyManager::Instance()) registry->Add(this);
}

int EnemyBase::GetHit(EnemyPart, float damage, Vec3, Vec3, float, DamageType) {
  if (_isDeath) return -1;
  _hp -= damage;
  if (_hp > 0) return 0;
  _hp = 0;
  _isDeath = true;
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(this, false);
  return 1;
}

}  // namespace holdout
