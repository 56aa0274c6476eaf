#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/ref.h"

namespace holdout {

class Node;
class Template;

/// A named set of live copies of one template, reused once hidden and capped at `maxAmount`.
class GameObjectPool {
 public:
  std::string name;
  std::shared_ptr<Template> prefab;
  int maxAmount = 0;
  std::vector<Ref<Node>> goList;

  const std::string& Name() const { return name; }
  /// The first hidden copy, shown again; else a new copy, after retiring the oldest when full.
  Node* GetInst();
};

/// The pool list of the content, "Framework/gameobjectpool": a JSON object with `poolList`, each entry
/// a `name`, a `prefab` template path and a `maxAmount`.
struct GameObjectPoolList {
  std::vector<GameObjectPool> poolList;
  static void RegisterLoader();
};

/// The object pools of the game, built from the pool list on first use. The game never draws from
/// them, but they stand ready.
class MyPoolManager {
 public:
  static MyPoolManager& Instance();
  /// Where the pool list lives in the content sources; not read at run time.
  static std::string PoolConfigPath();
  /// Start-up calls it so that the pools exist; it has nothing more to do.
  void Init() {}
  /// A copy from the named pool; null, with a warning, when there is no such pool.
  Node* GetInst(std::string_view poolName);
  /// Forgets the pools, so that the next Instance reads the list again (tests and engine restarts).
  static void Reset();

  static constexpr std::string_view poolConfigPathPrefix = "content/resources/";
  static constexpr std::string_view poolConfigPathMiddlefix = "Framework/gameobjectpool";
  static constexpr std::string_view poolConfigPathPostfix = ".json";

  const std::map<std::string, GameObjectPool, std::less<>>& Pools() const { return poolDict; }

 private:
  MyPoolManager();
  std::map<std::string, GameObjectPool, std::less<>> poolDict;
  static inline std::unique_ptr<MyPoolManager> instance;
};

}  // namespace holdout
