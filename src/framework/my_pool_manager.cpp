/*
 * Hands out scene nodes from named pools, reusing hidden copies before making new ones. The first
 * Instance call builds the manager, whose constructor registers the JSON loader, loads the list
 * and copies its pools into a map by name. GetInst finds the pool there and passes the request on
 * to it. A caller gives a copy back by hiding it.
 */
#include "framework/my_pool_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "framework/qeth_debug.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {

Node* GameObjectPool::GetInst() {
  // Copies destroyed elsewhere (with their scene) leave empty handles: they no longer count.
  std::erase_if(goList, [](const Ref<Node>& go) { return !go; });
  for (const Ref<Node>& go : goList) {
    if (!go->ActiveInHierarchy()) {
      go->SetActive(true);
      return go.Get();
    }
  }
  // New copies go to the back, so the front is the oldest made. With `maxAmount` 3 and three
  // copies showing, the first is destroyed and a fourth made. The empty check keeps front() valid
  // when `maxAmount` is 0.
  if (!goList.empty() && static_cast<int>(goList.size()) >= maxAmount) {
    Destroy(goList.front().Get());
    goList.erase(goList.begin());
  }
  if (!prefab) return nullptr;
  Node* made = prefab->Instantiate();
  if (made) goList.emplace_back(made);
  return made;
}

void GameObjectPoolList::RegisterLoader() {
  Resources::RegisterLoader<GameObjectPoolList>(
      {".json"}, [](const ResourceFile& file) -> std::shared_ptr<GameObjectPoolList> {
        std::ifstream in(file.location);
        // Parsing without exceptions and with comments allowed: malformed text gives a discarded
        // value, which fails the is_object test below.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
        if (!json.is_object() || !json.contains("poolList") || !json["poolList"].is_array()) {
          Log::Fault(fmt::format("{}: expected an object with a list \"poolList\"", file.path));
          return nullptr;
        }
        auto list = std::make_shared<GameObjectPoolList>();
        for (const nlohmann::json& entry : json["poolList"]) {
          GameObjectPool pool;
          pool.name = entry.value("name", std::string());
          pool.maxAmount = entry.value("maxAmount", 0);
          const std::string prefab = entry.value("prefab", std::string());
          if (!prefab.empty()) pool.prefab = Resources::Load<Template>(prefab);
          list->poolList.push_back(std::move(pool));
        }
        return list;
      });
}

MyPoolManager& MyPoolManager::Instance() {
  if (!instance) instance.reset(new MyPoolManager());
  return *instance;
}

// References obtained from Instance dangle after this.
void MyPoolManager::Reset() { instance.reset(); }

std::string MyPoolManager::PoolConfigPath() {
  return fmt::format("{}{}{}", poolConfigPathPrefix, poolConfigPathMiddlefix, poolConfigPathPostfix);
}

MyPoolManager::MyPoolManager() {
  // The loader must be registered before the Load below can use it.
  GameObjectPoolList::RegisterLoader();
  const std::shared_ptr<GameObjectPoolList> list =
      Resources::Load<GameObjectPoolList>(poolConfigPathMiddlefix);
  if (!list) return;
  // emplace keeps the first of two entries that share a name.
  for (const GameObjectPool& pool : list->poolList) poolDict.emplace(pool.name, pool);
}

Node* MyPoolManager::GetInst(std::string_view poolName) {
  const auto found = poolDict.find(poolName);
  if (found == poolDict.end()) {
    Qeth_Debug::LogWarning(fmt::format("pool :{} is not exits!!!!", poolName));
    return nullptr;
  }
  return found->second.GetInst();
}

}  // namespace holdout
