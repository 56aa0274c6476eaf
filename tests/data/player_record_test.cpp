/*
 * Checks how the player's record travels between memory and its JSON file: first launch, damaged
 * or partial files, purchases and progress, failed or interrupted saves, and replays. The tests
 * share a fixture that gives them temporary folders, a store and a captured log. A typical test
 * changes the store through its setters, then parses the file again and compares the result, so
 * the automatic save is tested along with the change. Parsing and writing are also driven
 * directly, with mutated text and with a child process killed in mid-save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <random>

#include "data/data_files.h"
#include "data/data_test_support.h"
#include "data/game_data_manager.h"
#include "framework/global_manager.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/schema.h"

namespace holdout {
namespace {

using namespace holdout::support;

constexpr const char* kRecord = "UserData.json";

// Member order matters here: lines_ must exist before the initializer of previous_ installs a sink
// that appends to it, and store_ comes last so that the log is already captured when it is built.
class PlayerRecordTest : public ::testing::Test {
 protected:
  PlayerRecordTest()
      : previous_(Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); })) {}
  ~PlayerRecordTest() override {
    // The sink captures this fixture, so the old one goes back before lines_ is destroyed.
    // DeviceIdSource is static and would otherwise carry over into the next test.
    Log::SetSink(previous_);
    GameDataManager::DeviceIdSource = nullptr;
  }

  std::string File() const { return ReadFile(folders_.User(kRecord)); }
  // Parses the file afresh rather than asking the store, so a change that stayed in memory shows
  // up as a difference. A parse error fails the test and yields a default record, which lets the
  // remaining checks run.
  PlayerData Stored() const {
    const DataFileResult<PlayerData> parsed = ParsePlayerData(File(), kRecord);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed.value.value_or(PlayerData());
  }
  bool Logged(std::string_view piece) const {
    for (const std::string& line : lines_)
      if (line.find(piece) != std::string::npos) return true;
    return false;
  }

  TempFolders folders_;
  std::vector<std::string> lines_;
  Log::Sink previous_;
  GameDataManager store_;
};

TEST_F(PlayerRecordTest, FirstLaunchWritesADefaultRecordWithItsMembersInOrder) {
  GameDataManager::DeviceIdSource = [] { return std::string("ab"); };
  store_.ABVersion({.ABTest = 2});
  store_.InitPlayerData();
  const std::string text = File();
  // The file opens with a UTF-8 byte order mark, and its members are indented by two spaces.
  ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF{\n  \"ID\": \"ab\",\n  \"MaxLevelCount\": 0,")) << text;
  size_t at = 0;
  for (const char* member : {"ID",
                             "MaxLevelCount",
                             "LevelGradeList",
                             "UserLevel",
                             "WeaponList",
                             "ChooseWeapon",
                             "ChooseSecondWeapon",
                             "CurrPage",
                             "LowPhone",
                             "UserGroup",
                             "Version",
                             "Coins",
                             "NeedStartBeginnerLevel",
                             "LowHitRateCountSub",
                             "LowHeadShotRateCountSub",
                             "FaultCountSub",
                             "GlodUseCountSub",
                             "UserCorrectionLevel",
                             "FaultCountInThisLevel",
                             "ContinuedFaultLevelCont",
                             "PrevLevelCont",
                             "TotalShotCount",
                             "TotalHitCount",
                             "TotalHeadCount",
                             "NGUsefulCount",
                             "NGStartCount"}) {
    // Each search starts where the previous member was found, so a member written too early is
    // missed and reported. The quotes and the colon keep a name from matching inside a longer one.
    const size_t found = text.find("\"" + std::string(member) + "\":", at);
    ASSERT_NE(found, std::string::npos) << member << " missing or out of order";
    at = found;
  }
  PlayerData expected;
  expected.ID = "ab";
  expected.UserGroup = 1;
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(store_.GetUserGroup(), 1);
}

TEST_F(PlayerRecordTest, OnlyAMissingOrEmptyFileMeansANewPlayer) {
  // A file holding nothing but the byte order mark counts as empty too.
  for (const std::string& bytes : {std::string(), std::string("\xEF\xBB\xBF")}) {
    WriteFile(folders_.User(kRecord), bytes);
    store_.LoadUserDataList();
    EXPECT_EQ(store_.SelfData(), PlayerData());
  }
  // In turn: cut off, an array at the root, text for a number, a number for a weapon entry, and a
  // number too large for an int.
  const std::string damaged[] = {"{\"Coins\": 5", "[1, 2]", "{\"Coins\": \"many\"}", "{\"WeaponList\": [3]}",
                                 "{\"Coins\": 1e99}"};
  for (int i = 0; i < std::ssize(damaged); ++i) {
    WriteFile(folders_.User(kRecord), damaged[i]);
    lines_.clear();
    // A new store for each case, so nothing loaded earlier can pass for the defaults. The files
    // set aside stay in the folder, which is why the expected suffix climbs from 1 to 5.
    GameDataManager store;
    store.LoadUserDataList();
    EXPECT_TRUE(Logged(kRecord)) << damaged[i];
    EXPECT_EQ(store.SelfData(), PlayerData()) << damaged[i];
    // Kept under another name, and a save does not touch it.
    const std::filesystem::path kept =
        folders_.User(std::string(kRecord) + ".damaged-" + std::to_string(i + 1));
    EXPECT_EQ(ReadFile(kept), damaged[i]);
    store.SetCoins(3);
    EXPECT_EQ(ReadFile(kept), damaged[i]);
    EXPECT_EQ(Stored().Coins, 3);
  }
}

TEST_F(PlayerRecordTest, MissingMembersTakeDefaultsAndUpgradeListsAreMadeWhole) {
  WriteFile(folders_.User(kRecord),
            "\xEF\xBB\xBF {\"Coins\": 40, \"WeaponList\": [{\"WeaponID\": 3, \"LevelList\": [9, -2]},"
            " {\"WeaponID\": 5, \"LevelList\": [1, 2, 3, 4, 4, 4]}, {\"WeaponID\": 6}]}");
  store_.LoadUserDataList();
  const PlayerData& record = store_.SelfData();
  EXPECT_EQ(record.Coins, 40);
  EXPECT_EQ(record.ChooseSecondWeapon, 10);
  EXPECT_TRUE(record.NeedStartBeginnerLevel);
  ASSERT_EQ(record.WeaponList.size(), 3u);
  // 9 is lowered to 4, -2 is raised to 0, and the two missing entries become 0. The next list
  // loses its fifth and sixth entries, and the weapon without a list gets four zeros.
  EXPECT_EQ(record.WeaponList[0].LevelList, (std::vector<int>{4, 0, 0, 0}));
  EXPECT_EQ(record.WeaponList[1].LevelList, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(record.WeaponList[2].LevelList, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(PlayerRecordTest, WeaponsAndCoins) {
  store_.SetPlayerWeaponList(3);
  // Adding an owned weapon again changes nothing: four calls leave three entries.
  store_.SetPlayerWeaponList(3);
  store_.SetPlayerWeaponList(10);
  store_.SetPlayerWeaponList(4);
  ASSERT_EQ(Stored().WeaponList.size(), 3u);
  EXPECT_EQ(Stored().WeaponList[0].LevelList, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(store_.GetBestWeaponID(), 10);

  std::vector<int>& notOwned = store_.GetPlayerWeaponListByID(7);
  EXPECT_EQ(notOwned, (std::vector<int>{0, 0, 0, 0}));
  // Writing through the list of a weapon that is not owned must not leak into the next lookup.
  notOwned[0] = 4;
  EXPECT_EQ(store_.GetPlayerWeaponListByID(7), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(store_.CheckWeaponListByID(7));
  // The owned list is the stored one: a change reaches the file at the next save.
  store_.GetPlayerWeaponListByID(3)[1] = 2;
  store_.SetCoins(30);
  EXPECT_EQ(Stored().WeaponList[0].LevelList, (std::vector<int>{0, 2, 0, 0}));

  // SetCoins adds its argument to the balance: 30 - 50 = -20.
  store_.SetCoins(-50);
  EXPECT_EQ(Stored().Coins, -20);
  store_.SetCoins(INT_MAX);
  // The sum stops at the int limits instead of wrapping. The first INT_MAX gives INT_MAX - 20 and
  // the second reaches the top; after that INT_MIN gives -1, and INT_MIN again reaches the bottom.
  store_.SetCoins(INT_MAX);
  EXPECT_EQ(Stored().Coins, INT_MAX);
  store_.SetCoins(INT_MIN);
  store_.SetCoins(INT_MIN);
  EXPECT_EQ(Stored().Coins, INT_MIN);
}

TEST_F(PlayerRecordTest, StarsAndProgress) {
  AllLevelData levels;
  levels.Levels.resize(6);
  store_.levelsData = levels;
  store_.SelfData().MaxLevelCount = 4;
  store_.SelfData().LevelGradeList = {3, 3, 3};
  store_.Init();
  EXPECT_EQ(store_.SelfData().LevelGradeList, (std::vector<int>{3, 3, 3, 0, 0, 0}));
  // Level 5 is stored at index 4. Finishing it with 2 stars keeps the better 3, while progress
  // still moves from 4 to 5.
  store_.SelfData().LevelGradeList[4] = 3;
  store_.SetCurrChooseLevel(5);
  store_.SetPlayerMaxLevelCount(2);
  EXPECT_EQ(Stored().MaxLevelCount, 5);
  EXPECT_EQ(Stored().LevelGradeList[4], 3);
  store_.SetCurrChooseLevel(2);
  store_.SetPlayerMaxLevelCount(1);
  EXPECT_EQ(Stored().MaxLevelCount, 5);

  // A reset record is padded again, and so is one that a longer level file outgrew.
  store_.ReSetSelfData();
  EXPECT_EQ(Stored().LevelGradeList.size(), 6u);
  store_.levelsData->Levels.resize(9);
  store_.SetCurrChooseLevel(9);
  store_.SetPlayerMaxLevelCount(2);
  EXPECT_EQ(Stored().LevelGradeList.size(), 9u);
  EXPECT_EQ(Stored().LevelGradeList[8], 2);
  // Progress rises by one from the reset 0; it does not jump to the level number 9.
  EXPECT_EQ(Stored().MaxLevelCount, 1);

  // A level beyond the levels keeps no stars, however large its number.
  store_.SetCurrChooseLevel(INT_MAX);
  store_.SetPlayerMaxLevelCount(3);
  store_.SetPlayerdata(INT_MAX - 1, 3);
  store_.SetPlayerMaxLevelCount(INT_MAX, 3);
  EXPECT_EQ(Stored().LevelGradeList.size(), 9u);
  // Brings progress back to 1, the value that the special level below must leave alone.
  store_.SetPlayerMaxLevelCount(1, 0);

  // A special level leaves progress alone.
  store_.SetCurrChooseLevel(-2);
  store_.SetPlayerMaxLevelCount(3);
  EXPECT_EQ(Stored().MaxLevelCount, 1);
}

TEST_F(PlayerRecordTest, TruncatedAndMutatedRecordsGiveErrorsNotCrashes) {
  PlayerData record;
  // The identifier ends in a three-byte UTF-8 character, so cuts and changed bytes can also land
  // inside a character.
  record.ID = "device-\xE5\xB9\xB8";
  record.LevelGradeList = {3, 2, 1};
  record.WeaponList = {WeaponLevelList(1), WeaponLevelList(10)};
  record.WeaponList[0].LevelList = {0, 0, 0, 0};
  record.WeaponList[1].LevelList = {4, 3, 2, 1};
  const std::string text = PlayerDataText(record);
  ASSERT_EQ(ParsePlayerData(text, kRecord).value, record);
  int errors = 0;
  for (size_t length = 0; length < text.size(); ++length)
    errors += !ParsePlayerData(text.substr(0, length), kRecord);
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random(9);
  for (int round = 0; round < 3000; ++round) {
    std::string mutated = text;
    mutated[std::uniform_int_distribution<size_t>(0, mutated.size() - 1)(random)] =
        static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    const DataFileResult<PlayerData> parsed = ParsePlayerData(mutated, kRecord);
    if (parsed) {
      // A changed byte may still leave valid JSON, such as one digit turned into another. Such a
      // record is accepted, but its upgrade lists must still have four entries.
      for (const WeaponLevelList& weapon : parsed.value->WeaponList) EXPECT_EQ(weapon.LevelList.size(), 4u);
    } else {
      ++errors;
      EXPECT_NE(parsed.error.find(kRecord), std::string::npos);
    }
  }
  EXPECT_GT(errors, 0);
  // Very deep nesting must come back as an error rather than exhaust the stack.
  EXPECT_FALSE(ParsePlayerData(std::string(100000, '['), kRecord));
}

TEST_F(PlayerRecordTest, AFailedSaveIsLoggedAndKeepsTheOldRecord) {
  store_.SetCoins(25);
  const std::string before = File();
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(folders_.User(std::string(kRecord) + ".tmp"));
  lines_.clear();
  store_.SetCoins(5);
  EXPECT_TRUE(Logged("not saved"));
  EXPECT_EQ(File(), before);
  // Memory keeps the new sum, 25 + 5 = 30, although the file still holds 25.
  EXPECT_EQ(store_.GetCoins(), 30);
}

TEST_F(PlayerRecordTest, AProcessKilledWhileSavingLeavesARecordWhole) {
  PlayerData small;
  small.Coins = 1;
  PlayerData large;
  large.Coins = 2;
  // The long list makes the two records very different in size, so a mixture of them or a partial
  // write cannot equal either one.
  large.LevelGradeList.assign(20000, 3);
  // A whole record exists before the first fork, so even a child killed before it saves anything
  // leaves a file to parse.
  ASSERT_FALSE(WritePlayerRecord(kRecord, small).has_value());
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no exit, so the child never returns into the test runner; the kill signal
      // ends it.
      for (int i = 0;; ++i) WritePlayerRecord(kRecord, i % 2 ? small : large);
    }
    // The delay grows from 2 ms in round 0 to 15.3 ms in round 19, so the kill lands at different
    // points of a save.
    usleep(static_cast<useconds_t>(2000 + round * 700));
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing is writing when the file is read.
    waitpid(child, nullptr, 0);
    const DataFileResult<PlayerData> parsed = ParsePlayerData(File(), kRecord);
    ASSERT_TRUE(parsed) << "round " << round << ": " << parsed.error;
    EXPECT_TRUE(*parsed.value == small || *parsed.value == large) << round;
  }
}

TEST_F(PlayerRecordTest, AReplayUsesItsOwnCopy) {
  ComponentTypes::Register<GlobalManager>("GlobalManager");
  Engine engine(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
  GlobalManager* global = engine.CreateNode("Global")->AddComponent<GlobalManager>();
  store_.SetPlayerChooseWeapon(4);
  store_.SetPlayerWeaponList(4);

  // The store is handed no pointer to this component, yet the flag decides which record SelfData
  // returns.
  global->IsReplay = true;
  store_.SetTempSelfData(77, 2, 6, 9, {1, 2, 3, 4}, 555, 1280, 720);
  EXPECT_EQ(store_.SelfData().ChooseWeapon, 9);
  EXPECT_EQ(store_.SelfData().ID, "77");
  EXPECT_EQ(store_.GetUserGroup(), 2);
  EXPECT_EQ(store_.GetPlayerWeaponListByID(9), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(store_.currChooseLevel, 6);
  EXPECT_EQ(store_.GetRandomSeed(), 555);
  // The replay's weapon 9 stays out of the file, which still holds the player's own 4.
  EXPECT_EQ(Stored().ChooseWeapon, 4);

  global->IsReplay = false;
  EXPECT_EQ(store_.SelfData().ChooseWeapon, 4);
  store_.SetTempSelfData(LevelStatus::LevelState_finish);
  EXPECT_TRUE(store_.TempLevelStatus());
}

}  // namespace
}  // namespace holdout
