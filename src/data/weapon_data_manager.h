#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

struct Sprite;

/// One weapon's pictures: its shop thumbnail and the bullet shown on the HUD.
struct WeaponDataAsset {
  int ID = 0;
  std::shared_ptr<Sprite> Thumbnail;
  std::shared_ptr<Sprite> BulletSprite;

  std::shared_ptr<Sprite> GetThumbnail() const { return Thumbnail; }
  std::shared_ptr<Sprite> GetBulletSprite() const { return BulletSprite; }
};

/// The image table of the weapons, a resource of the data folder.
struct WeaponDataAssetList {
  std::vector<WeaponDataAsset> weaponDataList;

  /// The table from its JSON, {"weaponDataList": [{"ID": 1, "Thumbnail": PATH, "BulletSprite": PATH}]};
  /// `loadSprite` turns a resource path into a picture. Malformed rows are left out.
  static WeaponDataAssetList Parse(
      std::string_view text, const std::function<std::shared_ptr<Sprite>(std::string_view)>& loadSprite);
};

/// Finds a weapon's pictures by its id.
class WeaponDataManager {
 public:
  static inline std::string weaponConfigPathPrefix = "Assets/Resources/";
  static constexpr std::string_view weaponConfigPathMiddlefix = "Framework/weaponData";
  static constexpr std::string_view weaponConfigPathPostfix = ".asset";

  /// Made on first use from the resource "Framework/weaponData".
  static WeaponDataManager& Instance();
  static std::string weaponConfigPath();

  explicit WeaponDataManager(const WeaponDataAssetList& list);

  void Init() {}
  /// Nothing, after a silent warning, for an id without a row.
  std::shared_ptr<Sprite> GetBulletSprite(int ID) const;
  std::shared_ptr<Sprite> GetThumbnail(int ID) const;

 private:
  const WeaponDataAsset* Find(int ID) const;

  std::map<int, WeaponDataAsset> weaponDataAssetDict;
};

}  // namespace holdout
