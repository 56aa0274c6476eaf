#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

class Template;
template <class C>
class Schema;
class ResourceRequest;

/// The app-wide cache of the templates a level needs: the level itself, the survivor, the enemies and
/// the props. The loading scene requests them, stores what arrived, and the game scene clones them.
class GameResourcesManager final : public KivaAllScenesSingleton<GameResourcesManager> {
 public:
  static void Describe(Schema<GameResourcesManager>& schema);

  /// A load of the chosen level's template, or null when it is already stored or no level is chosen.
  std::shared_ptr<ResourceRequest> RequestLevelLoad();
  /// A load of "Level/" + sceneId + abId, or null when that level's template is already stored.
  std::shared_ptr<ResourceRequest> RequestLevelLoad(std::string_view sceneId, std::string_view abId);
  /// Stores the arrived level; a failed load (null) clears the stored one, so no stale level mounts.
  void SetLevelGo(std::shared_ptr<Template> asset);
  /// A new instance of the stored level, or null with "GetLevelGo fault".
  Node* GetLevelGo();

  std::shared_ptr<ResourceRequest> RequestSurvivorLoad();
  void SetSurvivorGo(std::shared_ptr<Template> asset);
  Node* GetSurvivorGo();

  /// One load for each kind of the list whose template is not cached, keyed by the kind.
  std::map<int, std::shared_ptr<ResourceRequest>> RequestEnemyLoad(const std::vector<int>& typeList);
  void SetEnemyGo(int type, std::shared_ptr<Template> asset);
  /// The template of enemy kind index + 1, loaded now when it is not cached; null when missing.
  std::shared_ptr<Template> GetZombiePrefab(int index);
  /// The template of prop kind `index`, loaded now when it is not cached; null when missing.
  std::shared_ptr<Template> GetPropPrefab(int index);

  /// The template's name under "SurvivorSelf/".
  static inline std::string survivorName = "DrovKastell";
  const std::string& PreLevel() const { return preLevel; }

 private:
  std::shared_ptr<Template> currLevel;
  std::string preLevel;
  std::string currLevelKey;  // the key that the stored level was loaded for
  std::map<int, std::shared_ptr<Template>> enemyPrefabs;
  std::map<int, std::shared_ptr<Template>> propPrefabs;
  std::shared_ptr<Template> survivorPrefab;
};

}  // namespace holdout
