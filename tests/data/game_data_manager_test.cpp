/*
 * Exercises the queries of GameDataManager without loading level or weapon files: the tests fill
 * its public tables directly and then ask. The level tests share a store of 30 normal and 2
 * special levels, where SetCurrChooseLevel decides which of the two lists the later queries look
 * in. The remaining tests cover event strings, user groups, the run seed and weapon rows, on
 * stores of their own or on static functions.
 */
#include "data/game_data_manager.h"

#include <gtest/gtest.h>

#include "data/data_test_support.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {
namespace {

using namespace holdout::support;

class DataStoreTest : public ::testing::Test {
 protected:
  DataStoreTest() {
    AllLevelData levels;
    for (int i = 1; i <= 30; ++i) {
      LevelData& level = levels.Levels.emplace_back();
      level.LevelName = "Level " + std::to_string(i);
      level.Waves.resize(2);
      level.Survivors.push_back({.routeIndex = i, .startIndex = 1, .endIndex = 1, .type = 1});
    }
    levels.SpecialLevels.resize(2);
    levels.SpecialLevels[1].LevelName = "Special 2";
    store_.levelsData = std::move(levels);
  }

  // Declared before store_, so the folders exist before the store is built and outlive it.
  TempFolders folders_;
  GameDataManager store_;
};

TEST_F(DataStoreTest, ChoosingLevels) {
  store_.SetCurrChooseLevel(0);
  EXPECT_EQ(std::tie(store_.currChooseLevel, store_.isChoosingSpecialLevel), std::make_tuple(1, false));

  // Negative numbers choose special levels: -2 is the second. Passing -1 to GetLevelData means the
  // current choice instead, and this choice neither changes the weapon nor saves the user data.
  store_.SetCurrChooseLevel(-2);
  EXPECT_EQ(store_.GetLevelData(-1)->LevelName, "Special 2");
  EXPECT_EQ(store_.SelfData().ChooseWeapon, 1);
  EXPECT_FALSE(std::filesystem::exists(folders_.User("UserData.json")));

  // Choosing -1 also equips weapon 11 and writes UserData.json at once.
  store_.SetCurrChooseLevel(-1);
  EXPECT_EQ(std::tie(store_.currChooseLevel, store_.isChoosingSpecialLevel), std::make_tuple(1, true));
  EXPECT_EQ(store_.SelfData().ChooseWeapon, 11);
  EXPECT_NE(ReadFile(folders_.User("UserData.json")).find("\"ChooseWeapon\": 11"), std::string::npos);

  store_.SetCurrChooseLevel(7);
  EXPECT_EQ(store_.CurrLevelData()->LevelName, "Level 7");
  EXPECT_EQ(store_.GetLevelData(-1), store_.CurrLevelData());
}

TEST_F(DataStoreTest, QueriesOutsideTheLevelsAnswerNothing) {
  EXPECT_EQ(store_.GetLevelData(31), nullptr);
  EXPECT_EQ(store_.GetLevelData(30)->LevelName, "Level 30");
  EXPECT_EQ(store_.GetTotalLevelCount(), 30);
  EXPECT_EQ(store_.GetTotalWaveCount(31), 0);
  EXPECT_EQ(store_.GetTotalWaveCount(3), 2);
  EXPECT_EQ(store_.GetWaveData(3, 3), nullptr);
  EXPECT_NE(store_.GetWaveData(3, 2), nullptr);
  EXPECT_TRUE(store_.GetSurvivorData(31).empty());
  EXPECT_EQ(store_.GetSurvivorData(4).at(0).routeIndex, 4);
  // Three arguments ask for one item and two ask for the item count, so nothing found is nullptr
  // in one and 0 in the other.
  EXPECT_EQ(store_.GetItemData(1, 1, 1), nullptr);
  EXPECT_EQ(store_.GetItemData(1, 1), 0);
  EXPECT_EQ(store_.GetItemData(1, 5), 0);
  // The special levels count separately, except in the item queries.
  store_.SetCurrChooseLevel(-1);
  EXPECT_EQ(store_.GetLevelData(3), nullptr);
  EXPECT_EQ(store_.GetItemData(3, 2), 0);
  // Written directly to get past SetCurrChooseLevel: 40 lies beyond both lists.
  store_.currChooseLevel = 40;
  EXPECT_EQ(store_.CurrLevelData(), nullptr);
  EXPECT_FALSE(store_.GetLevelEnemyList().has_value());
  EXPECT_FALSE(store_.PropActiveSet(0));
}

TEST_F(DataStoreTest, EnemyKindsAndProps) {
  LevelData& level = store_.levelsData->Levels[0];
  level.Waves.clear();
  for (const std::vector<int>& wave : {std::vector<int>{5, 3}, std::vector<int>{5, -1, 3}}) {
    WaveData& data = level.Waves.emplace_back();
    for (const int type : wave) data.Items.push_back({.type = type});
  }
  level.PropActive = {false, true};
  // Kinds are listed once, in the order first met: 5 and 3 from the first wave, then -1 from the
  // second. No level was chosen, so this relies on a new store starting at level 1.
  EXPECT_EQ(store_.GetLevelEnemyList(), (std::vector<int>{5, 3, -1}));
  EXPECT_TRUE(store_.PropActiveSet(1));
  EXPECT_FALSE(store_.PropActiveSet(2));
  EXPECT_FALSE(store_.PropActiveSet(-1));
  EXPECT_EQ(store_.GetItemData(1, 2, 2)->type, -1);
  EXPECT_EQ(store_.GetItemData(1, 2), 3);
}

// The leading number picks the set of names. Missing fields become "-1", but for kind 2 the last
// three become "0"; surplus fields are dropped, and an empty field between two underscores stays
// empty. The number is parsed from " +1 " while the text is kept as it came.
TEST(LevelEvents, StringsSplitIntoNamedFields) {
  using Fields = std::map<std::string, std::string>;
  const struct {
    const char* text;
    Fields fields;
  } cases[] = {
      {"1_2_15_7",
       {{"事件类型", "1"}, {"幸存者标号", "2"}, {"在第几个敌人刷新后触发", "15"}, {"移动到的点", "7"}}},
      {"1",
       {{"事件类型", "1"}, {"幸存者标号", "-1"}, {"在第几个敌人刷新后触发", "-1"}, {"移动到的点", "-1"}}},
      {"2_1_1_3_0",
       {{"事件类型", "2"},
        {"移动类型", "1"},
        {"跟随目标标号", "1"},
        {"持续时间", "3"},
        {"触发时机", "0"},
        {"offsetX", "0"},
        {"offsetY", "0"},
        {"延时时间", "0"}}},
      {"2",
       {{"事件类型", "2"},
        {"移动类型", "-1"},
        {"跟随目标标号", "-1"},
        {"持续时间", "-1"},
        {"触发时机", "-1"},
        {"offsetX", "0"},
        {"offsetY", "0"},
        {"延时时间", "0"}}},
      {"3_4_abc__1_0.5_extra",
       {{"事件类型", "3"},
        {"事件名称", "4"},
        {"参数", "abc"},
        {"参数222", ""},
        {"触发时机", "1"},
        {"延时时间", "0.5"}}},
      {"3_4_abc",
       {{"事件类型", "3"},
        {"事件名称", "4"},
        {"参数", "abc"},
        {"参数222", "-1"},
        {"触发时机", "-1"},
        {"延时时间", "-1"}}},
      {" +1 _9",
       {{"事件类型", " +1 "}, {"幸存者标号", "9"}, {"在第几个敌人刷新后触发", "-1"}, {"移动到的点", "-1"}}},
      {"", {{"事件类型", "0"}}},
      {"4_1_2", {{"事件类型", "0"}}},
      {"-1", {{"事件类型", "0"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(GameDataManager::LevelEventAnalysis(c.text), c.fields) << c.text;
  EXPECT_THROW(GameDataManager::LevelEventAnalysis("move_1"), std::invalid_argument);
  EXPECT_THROW(GameDataManager::LevelEventAnalysis("_1"), std::invalid_argument);
}

TEST(UserGroups, FromTheDeviceIdentifier) {
  const struct {
    const char* id;
    int groups;
    int group;
  } cases[] = {{"ab", 3, 0}, {"ab", 1, 0}, {"ab", 2, 1}, {"", 4, 4}, {"ab", 0, 0}, {"\xC3\xA9", 100, 26}};
  for (const auto& c : cases) {
    GameDataManager store;
    // The source is static and holds a reference to the loop's c, so it has to be cleared after
    // the loop.
    GameDataManager::DeviceIdSource = [&c] { return std::string(c.id); };
    store.ABVersion({.ABTest = c.groups});
    EXPECT_EQ(store._numOfVerKinds, c.group) << c.id << " " << c.groups;
  }
  GameDataManager::DeviceIdSource = nullptr;
}

TEST(RunSeed, DayMinuteAndSecondOfTheLocalTime) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 4;
  when.tm_mday = 7;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 9;
  when.tm_isdst = -1;
  auto clock = std::make_unique<SimulatedClock>(std::mktime(&when));
  SimulatedClock* time = clock.get();
  Engine engine(Engine::Options{.clock = std::move(clock)});
  GameDataManager store;
  // Day * 10000 + minute * 100 + second: 7, 5 and 9 give 70000 + 500 + 9. The hour 14 plays no
  // part.
  EXPECT_EQ(store.GetRandomSeed(), 70509);
  time->Advance(3600);
  EXPECT_EQ(store.GetRandomSeed(), 70509);
  GameDataManager later;
  EXPECT_EQ(later.GetRandomSeed(), 70509);  // another hour, the same day, minute and second
  later.SetRandomSeed(12);
  EXPECT_EQ(later.GetRandomSeed(), 12);
}

TEST(WeaponRows, LookupsByIdAndIndex) {
  GameDataManager store;
  for (const int id : {1, 2, 10}) store.weaponData.Weapons.emplace_back(id);
  int index = -1;
  EXPECT_EQ(store.GetWeaponDatazByID(10, index).ID, 10);
  EXPECT_EQ(index, 2);
  // An unknown id falls back to the first row and sets the index to match.
  EXPECT_EQ(store.GetWeaponDatazByID(99, index).ID, 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(store.GetWeaponData(3)->ID, 10);
  EXPECT_EQ(store.GetWeaponData(4), nullptr);
  EXPECT_EQ(store.GetWeaponData(0), nullptr);

  WeaponData row(5);
  row.LevelUpBasePrice = 100;
  row.LevelUpBasePriceAddCount = 50;
  row.TotalAmmunitionCount = 0;
  row.BulletMoveSpeed = 80;
  EXPECT_EQ(row.LevelUpPrice(0), 100);
  // The price grows by the add count per level: 100 + 3 * 50 = 250.
  EXPECT_EQ(row.LevelUpPrice(3), 250);
  EXPECT_TRUE(row.HasUnlimitedReserve());
  // Clone does not carry the bullet speed over: 80 comes back as 50.
  EXPECT_EQ(row.Clone().BulletMoveSpeed, 50);
  EXPECT_EQ(row.Clone().LevelUpBasePrice, 100);
}

}  // namespace
}  // namespace holdout
