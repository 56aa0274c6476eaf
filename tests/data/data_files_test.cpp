/*
 * Reads the level file, the weapon table and the engine configuration from disk and checks good
 * results as well as reported failures. The fixture's TempFolders points DataManager at fresh
 * folders, most tests write small files there, and the loading functions find them by name. That
 * folder setting is static and shared, so the last SetFolders call decides where a read goes.
 */
#include "data/data_files.h"

#include <gtest/gtest.h>

#include <set>

#include "data/data_test_support.h"
#include "data/game_data_manager.h"
#include "scene/log.h"

namespace holdout {
namespace {

using namespace holdout::support;

// The engine log is quiet here: the failures are the point.
class DataFilesTest : public ::testing::Test {
 protected:
  // previous_ is declared after lines_, so the vector already exists when this initializer
  // installs the sink that appends to it. Swapping the two declarations would let a log line reach
  // an unbuilt vector.
  DataFilesTest()
      : previous_(Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); })) {}
  ~DataFilesTest() override { Log::SetSink(previous_); }

  TempFolders folders_;
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

TEST_F(DataFilesTest, ShippedDataLoads) {
  DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = folders_.User(""), .application = {}});
  const DataFileResult<AllWeaponData> weapons = ReadWeaponTable(GameDataManager::weaponDataPath);
  ASSERT_TRUE(weapons) << weapons.error;
  // A set drops repeats, so 16 rows together with the ids 1 to 16 prove that no id occurs twice.
  std::set<int> ids;
  for (const WeaponData& weapon : weapons.value->Weapons) {
    ids.insert(weapon.ID);
    EXPECT_FALSE(weapon.Name.empty()) << weapon.ID;
    EXPECT_GT(weapon.AmmunitionCount, 0) << weapon.ID;
    EXPECT_GT(weapon.Damage, 0) << weapon.ID;
  }
  EXPECT_EQ(weapons.value->Weapons.size(), 16u);
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

  const DataFileResult<EngineCfg> cfg = ReadEngineCfg("ReadWritePath/Config/Engine.cfg");
  ASSERT_TRUE(cfg) << cfg.error;
  EXPECT_EQ(cfg.value->ABTest, 1);
  EXPECT_TRUE(ReadLevelFile(GameDataManager::LevelDataBytePath()));
}

TEST_F(DataFilesTest, StartUpFailuresNameTheFile) {
  // 0x0a is field 1 with a length (1 << 3 | 2), 2 is that length, and 0x0a 0x00 is the empty name
  // inside. The count of 4 is needed because the text ends in a zero byte. Cut to 3 bytes, the
  // outer length still promises 2 bytes but only 1 is left.
  const std::string level = std::string("\x0a\x02\x0a\x00", 4);  // one level with an empty name
  const struct {
    const char* what;
    const char* file;
    std::string bytes;  // "-" leaves the file out
  } cases[] = {
      {"missing level file", "levelDataB_QV", "-"},
      {"cut level file", "levelDataB_QV", level.substr(0, 3)},
      {"level file without a level", "levelDataB_QV", "\x1a\x00"},
      {"missing weapon table", "weaponData.json", "-"},
      {"weapon table that is not JSON", "weaponData.json", "{\"Weapons\": ["},
      {"weapon table without a weapon", "weaponData.json", "{\"Weapons\": []}"},
      {"weapon with a text for a price", "weaponData.json",
       "{\"Weapons\": [{\"ID\": 1, \"Price\": \"ten\"}]}"},
      {"weapon table that is a list", "weaponData.json", "[]"},
      {"missing configuration", "ReadWritePath/Config/Engine.cfg", "-"},
      {"configuration with a fraction of groups", "ReadWritePath/Config/Engine.cfg", "{\"ABTest\": 1.5}"},
  };
  for (const auto& c : cases) {
    // Starts each case from three good files in its own folder, so the one spoiled file is the
    // sole reason to fail.
    TempFolders folders;
    WriteFile(folders.ReadOnly("levelDataB_QV"), level);
    WriteFile(folders.ReadOnly("weaponData.json"), "{\"Weapons\": [{\"ID\": 1}]}");
    WriteFile(folders.ReadOnly("ReadWritePath/Config/Engine.cfg"), "{\"ABTest\": 2}");
    if (c.bytes == "-")
      std::filesystem::remove(folders.ReadOnly(c.file));
    else
      WriteFile(folders.ReadOnly(c.file), c.bytes);
    GameDataManager store;
    // && stops at the first loader that fails, so no later loader runs before the message is read.
    const bool ok = store.LoadEngineCfg() && store.InitLevelData() && store.InitWeaponData();
    EXPECT_FALSE(ok) << c.what;
    EXPECT_NE(store.StartupError().find(c.file), std::string::npos) << c.what << ": " << store.StartupError();
  }
}

TEST_F(DataFilesTest, ByteOrderMarksAndMissingMembers) {
  const std::string table = "{\"Weapons\": [{\"ID\": 4, \"Name\": \"Spas\"}, {\"ID\": 1}]}";
  WriteFile(folders_.ReadOnly("plain.json"), table);
  WriteFile(folders_.ReadOnly("marked.json"), "\xEF\xBB\xBF" + table);
  const DataFileResult<AllWeaponData> plain = ReadWeaponTable("plain.json");
  const DataFileResult<AllWeaponData> marked = ReadWeaponTable("marked.json");
  ASSERT_TRUE(plain && marked);
  EXPECT_EQ(plain.value->Weapons, marked.value->Weapons);
  // A row built from its ID alone stands for the defaults that members absent from the JSON must
  // get.
  WeaponData expected(4);
  expected.Name = "Spas";
  EXPECT_EQ(plain.value->Weapons[0], expected);

  WriteFile(folders_.ReadOnly("one"), "a");
  WriteFile(folders_.ReadOnly("two"), "\xEF\xBB");
  EXPECT_EQ(DataManager::LoadFile("one"), "a");
  EXPECT_EQ(DataManager::LoadFile("two"), "\xEF\xBB");
  WriteFile(folders_.User("mark"), "\xEF\xBB\xBF");
  EXPECT_EQ(DataManager::LoadSelfFile("mark"), "");
  EXPECT_EQ(DataManager::LoadSelfFile("absent"), "");
  // A missing read-only file is nullopt, where a missing per-user file above reads as empty text.
  EXPECT_EQ(DataManager::LoadFile("absent"), std::nullopt);

  const DataFileResult<EngineCfg> cfg = ParseEngineCfg("\xEF\xBB\xBF{}", "Engine.cfg");
  ASSERT_TRUE(cfg);
  EXPECT_EQ(cfg.value->ABTest, 1);
}

// Each rejected byte turns into its own U+FFFD (EF BF BD), so the cut pair E5 B9 gives two of
// them, not one.
TEST(DataText, InvalidUtf8BecomesReplacementCharacters) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "plain"},
      {"\xE5\xB9\xB8", "\xE5\xB9\xB8"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xE5\xB9", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(GameDataManager::UTF8String(c.in), c.out) << c.in;
}

TEST(DataConstants, ReplayTextPathFollowsTheApplicationFolder) {
  DataManager::SetFolders({.readOnly = {}, .perUser = {}, .application = "/app"});
  EXPECT_EQ(DataManager::ReplayTextPath(), "/app/Resources/Framework/Replay.txt");
}

}  // namespace
}  // namespace holdout
