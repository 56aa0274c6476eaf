/*
 * Loads templates by path and caches them for building a level. A Request method returns a pending
 * load, or null when there is nothing to load; the caller passes the result to the matching Set
 * method, and a Get method then instantiates it. Enemies and props can also be fetched directly,
 * with a load on a miss. The stored level is labelled with the key of the latest request, so
 * requests and SetLevelGo calls have to alternate.
 */
#include "framework/game_resources_manager.h"

#include <fmt/format.h>

#include "data/game_data_manager.h"
#include "enemies/enemy_type.h"
#include "framework/qeth_debug.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/log.h"
#include "scene/schema.h"
#include "world/prop_type.h"

namespace holdout {
namespace {

// A kind outside the enumeration is written as its number.
template <class E>
std::string KindName(int value) {
  const std::string_view name = NameOf(static_cast<E>(value));
  return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace

void GameResourcesManager::Describe(Schema<GameResourcesManager>&) {}

std::shared_ptr<ResourceRequest> GameResourcesManager::RequestLevelLoad() {
  const GameDataManager* data = GameDataManager::Instance();
  const LevelData* level = data ? data->GetLevelData(-1) : nullptr;
  if (!level) return nullptr;
  return RequestLevelLoad(level->SceneID, level->ABID);
}

std::shared_ptr<ResourceRequest> GameResourcesManager::RequestLevelLoad(std::string_view sceneId,
                                                                        std::string_view abId) {
  const std::string key = std::string(sceneId) + std::string(abId);
  // preLevel changes as soon as a load is requested, so it does not prove that the level arrived.
  // With level A stored and B still loading, a second request for B loads again because
  // currLevelKey is still A.
  if (key == preLevel && currLevel && currLevelKey == key) return nullptr;
  preLevel = key;
  Qeth_Debug::Log("preLevel :" + key);
  return Resources::LoadAsync<Template>("Level/" + key);
}

void GameResourcesManager::SetLevelGo(std::shared_ptr<Template> asset) {
  currLevel = std::move(asset);
  currLevelKey = currLevel ? preLevel : std::string();
}

Node* GameResourcesManager::GetLevelGo() {
  if (!currLevel) {
    Qeth_Debug::LogError("GetLevelGo fault");
    return nullptr;
  }
  return currLevel->Instantiate();
}

std::shared_ptr<ResourceRequest> GameResourcesManager::RequestSurvivorLoad() {
  // Checks only that a survivor is stored, not which one: after survivorName changes, the slot has
  // to be emptied with SetSurvivorGo(nullptr) before a request loads the new one.
  if (survivorPrefab) return nullptr;
  return Resources::LoadAsync<Template>("SurvivorSelf/" + survivorName);
}

void GameResourcesManager::SetSurvivorGo(std::shared_ptr<Template> asset) {
  survivorPrefab = std::move(asset);
}

Node* GameResourcesManager::GetSurvivorGo() {
  if (!survivorPrefab) {
    Qeth_Debug::LogError("GetSurvivorGo fault");
    return nullptr;
  }
  return survivorPrefab->Instantiate();
}

std::map<int, std::shared_ptr<ResourceRequest>> GameResourcesManager::RequestEnemyLoad(
    const std::vector<int>& typeList) {
  std::map<int, std::shared_ptr<ResourceRequest>> requests;
  // Special spawns (below 0) and timed spawners (above 100) are made by code, from no template.
  constexpr int kLastTemplateKind = 100;
  // Kinds count from 1 but cache keys from 0: kind 3 is looked up at key 2, while its request is
  // returned under 3.
  for (const int type : typeList)
    if (type > 0 && type <= kLastTemplateKind && !enemyPrefabs.contains(type - 1))
      requests[type] = Resources::LoadAsync<Template>("Enemy/" + KindName<EnemyType>(type));
  return requests;
}

void GameResourcesManager::SetEnemyGo(int type, std::shared_ptr<Template> asset) {
  // A null from a failed load is stored too. RequestEnemyLoad then counts the kind as present, but
  // GetZombiePrefab treats the null as a miss and tries again.
  enemyPrefabs[type - 1] = std::move(asset);
}

std::shared_ptr<Template> GameResourcesManager::GetZombiePrefab(int index) {
  if (const auto found = enemyPrefabs.find(index); found != enemyPrefabs.end() && found->second)
    return found->second;
  const std::string name = KindName<EnemyType>(index + 1);
  std::shared_ptr<Template> loaded = Resources::TryLoad<Template>("Enemy/" + name);
  if (!loaded) {
    // Always shown: a level that names an enemy without a template is broken content.
    const GameDataManager* data = GameDataManager::GetInstance();
    Log::Error(fmt::format("cant find prefab from resources name:{},level{}", name,
                           data ? data->currChooseLevel : 0));
    return nullptr;
  }
  enemyPrefabs[index] = loaded;
  return loaded;
}

std::shared_ptr<Template> GameResourcesManager::GetPropPrefab(int index) {
  // A prop's kind is its cache key as it stands, without the offset of one that enemies have.
  if (const auto found = propPrefabs.find(index); found != propPrefabs.end() && found->second)
    return found->second;
  const std::string name = KindName<PropType>(index);
  std::shared_ptr<Template> loaded = Resources::TryLoad<Template>("Prop/" + name);
  // A failure is not cached, so the next call for this kind tries the load and logs again.
  if (!loaded) {
    Qeth_Debug::LogError("cant find prefab from resources name:" + name);
    return nullptr;
  }
  propPrefabs[index] = loaded;
  return loaded;
}

}  // namespace holdout
