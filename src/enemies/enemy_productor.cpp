/*
 * Spawns zombies one by one through the enemy registry until the wave item's count is reached,
 * then destroys its own node. Init copies the item, its timing and the enemy table; Start makes
 * the first spawn at once, and Update makes the later ones as the timer reaches each interval. A
 * spawn overwrites the kind in the copied item, while startType keeps the spawner kind from which
 * the next draw is made.
 */
#include "enemies/enemy_productor.h"

#include "data/game_data_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_type.h"
#include "framework/qeth_debug.h"
#include "scene/engine.h"
#include "scene/random.h"
#include "scene/time.h"

namespace holdout {

void EnemyProductor::Init(const ItemData& item, const EnemyData& record, bool, int, int) {
  if (const GameDataManager* store = GameDataManager::GetInstance()) enemyInfos = store->GetEnemyData();
  data = item;
  enemyData = record;
  startType = item.type;
  totalCount = item.totalCount;
  invoke = item.baseInvoke;
  addFloat = item.addFloat;
  minusFloat = item.minusFloat;
  if (EnemyManager* registry = EnemyManager::Instance()) registry->Add(this);
}

void EnemyProductor::Update() {
  invokeTimer += Time::DeltaTime();
  if (nextInovke <= invokeTimer) Product();
  // Product may already have destroyed the node on an unknown spawner kind, so Alive is tested
  // before destroying it here.
  if (currCount >= totalCount && Alive()) Engine::Get().DestroyImmediate(&GetNode());
}

std::vector<int> EnemyProductor::ProducedKinds(int spawnerType) {
  const auto kinds = [](auto... types) { return std::vector<int>{static_cast<int>(types)...}; };
  switch (static_cast<EnemyType>(spawnerType)) {
    case EnemyType::RUNNER_ZOMBIE_PRODUCTOR:
      return kinds(EnemyType::RUNNER_WOMAN_ZOMBIE, EnemyType::RUNNER_MAN_ZOMBIE);
    case EnemyType::SIMPLE_ZOMBIE_PRODUCTOR:
      return kinds(EnemyType::NORMAL_WOMAN_ZOMBIE, EnemyType::NORMAL_MAN_ZOMBIE);
    case EnemyType::TITAN_ZOMBIE_PRODUCTOR:
      return kinds(EnemyType::TITAN_ZOMBIE);
    default:
      return {};
  }
}

int EnemyProductor::NextKind() const {
  const std::vector<int> kinds = ProducedKinds(startType);
  if (kinds.size() < 2) return kinds.empty() ? 0 : kinds.front();
  return Random::Range(0.0f, 1.0f) > 0.5f ? kinds[0] : kinds[1];
}

void EnemyProductor::Product() {
  const int kind = NextKind();
  if (kind == 0) {
    // Handed on unchanged, the item would only make another spawner of itself.
    Qeth_Debug::LogError("Get error product type");
    currCount = totalCount;
    if (Alive()) Engine::Get().DestroyImmediate(&GetNode());
    return;
  }
  const EnemyData* record = GetEnemyDataByType(kind);
  data.type = kind;
  if (record) enemyData = *record;
  if (EnemyManager* registry = EnemyManager::Instance()) {
    if (record)
      registry->ProductEnemy(data, enemyData);
    else
      Qeth_Debug::LogError("no enemy record of kind " + std::to_string(kind));
  }
  // Counts the attempt even when no record or registry was found, so a spawner with missing data
  // still comes to its end.
  ++currCount;
  invokeTimer = 0;
  // With invoke 3, minusFloat 1 and addFloat 2, the next wait falls between 2 and 5.
  nextInovke = invoke + Random::Range(-minusFloat, addFloat);
}

const EnemyData* EnemyProductor::GetEnemyDataByType(int type) const {
  for (const EnemyData& info : enemyInfos)
    if (info.type == type) return &info;
  return nullptr;
}

}  // namespace holdout
