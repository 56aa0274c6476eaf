/*
 * Keeps a level index in a JSON asset that is read through the resource system. Both accessors
 * register the .json loader before they load. The setter changes the loaded object itself, so a
 * later read sees the new value only if Resources hands back that same object.
 */
#include "framework/global_configs_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "resources/resources.h"

namespace holdout {

GlobalConfigsManager& GlobalConfigsManager::Instance() {
  if (!instance) instance = std::make_unique<GlobalConfigsManager>();
  return *instance;
}

std::string GlobalConfigsManager::GlobalConfigsPath() {
  return fmt::format("{}{}{}", GlobalConfigsPathPrefix, GlobalConfigsPathMiddlefix, GlobalConfigsPathPostfix);
}

void GlobalConfigsAsset::RegisterLoader() {
  Resources::RegisterLoader<GlobalConfigsAsset>({".json"}, [](const ResourceFile& file) {
    auto asset = std::make_shared<GlobalConfigsAsset>();
    std::ifstream in(file.location);
    // Parses without exceptions and accepts comments; a missing or malformed file gives a
    // discarded value, which is no object, so the index stays at 1.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
    if (json.is_object()) asset->LevelDataIndex = json.value("LevelDataIndex", 1);
    return asset;
  });
}

int GlobalConfigsManager::LeveldataIndex() {
  GlobalConfigsAsset::RegisterLoader();
  const auto asset = Resources::Load<GlobalConfigsAsset>(GlobalConfigsPathMiddlefix);
  _leveldataIndex = asset ? asset->LevelDataIndex : 1;
  return _leveldataIndex;
}

void GlobalConfigsManager::SetLeveldataIndex(int index) {
  GlobalConfigsAsset::RegisterLoader();
  if (const auto asset = Resources::Load<GlobalConfigsAsset>(GlobalConfigsPathMiddlefix))
    asset->LevelDataIndex = index;
  _leveldataIndex = index;
}

}  // namespace holdout
