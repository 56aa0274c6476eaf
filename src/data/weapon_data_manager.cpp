/*
 * Turns the weapon picture table from JSON text into a map keyed by weapon id. Instance reads the
 * resource and hands its text to Parse along with a loader for the sprites; the constructor then
 * copies the rows into the map. Both picture getters go through Find, so an unknown id logs a
 * warning and yields a null pointer.
 */
#include "data/weapon_data_manager.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "framework/qeth_debug.h"
#include "graphics/sprite.h"
#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {

WeaponDataAssetList WeaponDataAssetList::Parse(
    std::string_view text, const std::function<std::shared_ptr<Sprite>(std::string_view)>& loadSprite) {
  WeaponDataAssetList list;
  // With exceptions switched off, broken or empty text gives a discarded value, which is not an
  // object, so the caller gets an empty list.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return list;
  const auto rows = document.find("weaponDataList");
  if (rows == document.end() || !rows->is_array()) return list;
  for (const nlohmann::json& row : *rows) {
    // The type is checked before get<int>, so a row whose ID is "7" or 1.5 is skipped and the rows
    // after it are still read.
    if (!row.is_object() || !row.contains("ID") || !row["ID"].is_number_integer()) continue;
    WeaponDataAsset asset;
    asset.ID = row["ID"].get<int>();
    // A missing, non-string or empty path gives a null picture without calling loadSprite; the row
    // itself is kept.
    auto picture = [&row, &loadSprite](const char* name) -> std::shared_ptr<Sprite> {
      const auto path = row.find(name);
      if (path == row.end() || !path->is_string() || path->get<std::string>().empty()) return nullptr;
      return loadSprite(path->get<std::string>());
    };
    asset.Thumbnail = picture("Thumbnail");
    asset.BulletSprite = picture("BulletSprite");
    list.weaponDataList.push_back(std::move(asset));
  }
  return list;
}

WeaponDataManager& WeaponDataManager::Instance() {
  static WeaponDataManager instance = [] {
    const std::string path = std::string(weaponConfigPathMiddlefix) + ".json";
    const std::optional<std::string> text = Resources::ReadText(path);
    if (!text) Log::Fault(fmt::format("missing resource {}", weaponConfigPathMiddlefix));
    return WeaponDataManager(WeaponDataAssetList::Parse(
        text.value_or(""), [](std::string_view sprite) { return Resources::Load<Sprite>(sprite); }));
  }();
  return instance;
}

std::string WeaponDataManager::weaponConfigPath() {
  return weaponConfigPathPrefix + std::string(weaponConfigPathMiddlefix) +
         std::string(weaponConfigPathPostfix);
}

WeaponDataManager::WeaponDataManager(const WeaponDataAssetList& list) {
  // emplace does not overwrite: when two rows share an ID, the first one in the list wins.
  for (const WeaponDataAsset& row : list.weaponDataList) weaponDataAssetDict.emplace(row.ID, row);
}

const WeaponDataAsset* WeaponDataManager::Find(int ID) const {
  const auto found = weaponDataAssetDict.find(ID);
  if (found != weaponDataAssetDict.end()) return &found->second;
  Qeth_Debug::LogWarning(fmt::format("id :{} is not exits!!!!", ID));
  return nullptr;
}

std::shared_ptr<Sprite> WeaponDataManager::GetBulletSprite(int ID) const {
  const WeaponDataAsset* row = Find(ID);
  return row ? row->GetBulletSprite() : nullptr;
}

std::shared_ptr<Sprite> WeaponDataManager::GetThumbnail(int ID) const {
  const WeaponDataAsset* row = Find(ID);
  return row ? row->GetThumbnail() : nullptr;
}

}  // namespace holdout
