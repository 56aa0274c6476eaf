/*
 * Parses a weapon picture list from JSON with a loader that records each path it is asked for,
 * then looks the sprites up by weapon id through WeaponDataManager.
 */
#include "data/weapon_data_manager.h"

#include <gtest/gtest.h>

#include "graphics/sprite.h"

namespace holdout {
namespace {

TEST(WeaponPictures, RowsByIdWithTheirSprites) {
  std::vector<std::string> loaded;
  const WeaponDataAssetList list = WeaponDataAssetList::Parse(
      R"({"weaponDataList": [
            {"ID": 1, "Thumbnail": "textures/weapons/pistol/thumb", "BulletSprite": "textures/weapons/pistol/round"},
            {"ID": "2"},
            {"ID": 10, "Thumbnail": "textures/weapons/ak/thumb"}]})",
      [&loaded](std::string_view path) {
        loaded.emplace_back(path);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(path);
        return sprite;
      });
  // Three rows go in and two come out: the row whose ID is the string "2" is dropped, so looking
  // up 2 later gives null.
  ASSERT_EQ(list.weaponDataList.size(), 2u);
  // Two paths for weapon 1 and one for weapon 10; the loader is not called for the absent
  // BulletSprite.
  EXPECT_EQ(loaded.size(), 3u);
  const WeaponDataManager manager(list);
  EXPECT_EQ(manager.GetBulletSprite(1)->name, "textures/weapons/pistol/round");
  EXPECT_EQ(manager.GetThumbnail(10)->name, "textures/weapons/ak/thumb");
  EXPECT_EQ(manager.GetBulletSprite(10), nullptr);
  EXPECT_EQ(manager.GetBulletSprite(2), nullptr);
  EXPECT_EQ(manager.GetThumbnail(99), nullptr);
  // A null loader will do here, since text that does not parse has no rows to load for.
  EXPECT_TRUE(WeaponDataAssetList::Parse("not json", nullptr).weaponDataList.empty());
  EXPECT_EQ(WeaponDataManager::weaponConfigPath(), "Assets/Resources/Framework/weaponData.asset");
}

}  // namespace
}  // namespace holdout
