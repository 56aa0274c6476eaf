#include "enemies/enemy_manager.h"

#include <algorithm>

#include "data/game_data_manager.h"
#include "enemies/enemy_base.h"
#include "flow/game_manager.h"
#include "framework/game_resources_manager.h"
#include "framework/qeth_debug.h"
#include "resources/template.h"
#include "scene/node.h"

namespace holdout {

void EnemyManager::Init() {
  if (isInit) return;
  isInit = true;
  enemyCountInWave = 0;
  TotalDeathEnemyCount = 0;
}

void EnemyManager::ProductEnemy(const ItemData& data, const EnemyData& enemyData) {
  // Special spawns and timed spawners come from templates of their own.
  if (data.type < 0 || data.type > 100) return;
  const std::shared_ptr<Template> prefab = GameResourcesManager::Instance()->GetZombiePrefab(data.type - 1);
  if (!prefab) return;
  Node* copy = prefab->Instantiate(&GetNode());
  if (EnemyBase* enemy = copy ? copy->GetComponent<EnemyBase>() : nullptr)
    enemy->Init(data, enemyData, true, 0, enemyCountInWave);
  ++LevelTotalEnemyCount;
  ++enemyCountInWave;
}

void EnemyManager::Add(EnemyBase* target) {
  target->ID = idCount++;
  _enemys.emplace_back(target);
}

void EnemyManager::EnemyDeath(EnemyBase* target, bool isDe) {
  const auto found = std::find_if(_enemys.begin(), _enemys.end(),
                                  [target](const Ref<EnemyBase>& enemy) { return enemy.Get() == target; });
  if (!target->IsDeath()) {
    Qeth_Debug::LogWarning(target->GetNode().Name() + " is still alive!");
    return;
  }
  if (found == _enemys.end()) {
    Qeth_Debug::LogWarning(target->GetNode().Name() + " is not in _enemys");
    return;
  }
  _enemys.erase(found);
  if (isDe) return;
  ++TotalDeathEnemyCount;
  GameManager::Instance()->EnemyDeath();
}

void EnemyManager::SendDamageToAllEnemy(float damgeBase, DamageType) {
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  const float rate = level ? level->LevelHPRate : 1;
  // A kill leaves the list, so walk a copy.
  const std::vector<Ref<EnemyBase>> enemies = _enemys;
  for (const Ref<EnemyBase>& enemy : enemies)
    if (enemy && !enemy->IsDeath()) {
      const Vec3 at = enemy->GetNode().Position();
      enemy->GetHit(EnemyPart::HEAD, damgeBase * rate, at, Vec3(-1, 0, 0), 1, DamageType::buttle);
    }
}

}  // namespace holdout
