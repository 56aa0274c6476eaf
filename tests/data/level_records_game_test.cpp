#include <gtest/gtest.h>

#include <fmt/format.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "crypto.h"
#include "data/g_zip.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/score_manager.h"
#include "data/shop_data_manager.h"
#include "data/user_level_manager.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "input/input.h"
#include "platform/text.h"
#include "scene/time.h"
#include "support/game_run.h"
#include "support/test_folder.h"
#include "world/survivor_base.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using support::GameRun;

fs::path FreshFolder() {
  const fs::path folder = support::TestFolder("holdout-records");
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// A first launch, played into level 1 until its waves run.
class FirstLevel : public ::testing::Test {
 protected:
  FirstLevel() {
    EXPECT_TRUE(run_.RunUntil([&] { return run_.State() == StateID::S_Gaming; }, 900));
  }

  std::vector<std::string> RecordLines() {
    std::vector<std::string> lines = Split(ReplayManager::GetInstance()->Record(), '\n');
    lines.pop_back();
    return lines;
  }
  /// Whether the scorer's own source is playing the clip of `key` now.
  bool ScorerPlays(const std::string& key) {
    MyAudioManager::Clip clip;
    MyAudioManager::Instance()->TryGetAudio(key, clip);
    const AudioSource* source = ScoreManager::Instance()->GetComponent<AudioSource>();
    return clip && source && source->Clip() == clip;
  }
  /// How many sound objects play the clip of `key`.
  int SoundsOf(const std::string& key) {
    MyAudioManager::Clip clip;
    MyAudioManager::Instance()->TryGetAudio(key, clip);
    int count = 0;
    for (Component* component : run_.GetEngine().LiveComponents())
      if (auto* source = dynamic_cast<AudioSource*>(component); source && clip && source->Clip() == clip)
        ++count;
    return count;
  }

  ~FirstLevel() override { fs::remove_all(folder_); }

  fs::path folder_ = FreshFolder();
  GameRun run_{folder_};
};

/// The last level report sent, parsed; null when none was.
nlohmann::json LastReport(const GameRun& run) {
  for (auto sent = run.Sent().rbegin(); sent != run.Sent().rend(); ++sent) {
    nlohmann::json message = nlohmann::json::parse(*sent);
    if (message["className"] == "VeyRecordLevelInfo") return message;
  }
  return nullptr;
}

/// The replay text packed into a report.
std::string Unpack(const nlohmann::json& report) {
  const std::optional<std::string> base64 = GZip::Decompress(report["screenInfo"].get<std::string>());
  return base64 ? Base64Decode(*base64).value_or("not Base64") : "not gzip";
}

/// A played level's end: the reward the settlement paid and what it reported.
class LevelEnd : public FirstLevel {
 protected:
  /// Runs on until the settlement has paid; the coins it paid.
  int Settle() {
    const int before = GameDataManager::GetInstance()->GetCoins();
    EXPECT_TRUE(run_.RunUntil([&] { return run_.State() == StateID::S_Settlement; }, 400));
    run_.Frames(3);
    return GameDataManager::GetInstance()->GetCoins() - before;
  }
  /// The newest level's reward by its worked rule, for the hit rate and health given in percent.
  static int Reward(bool isWin, int hitPercent, int hpPercent) {
    const LevelData* level = GameDataManager::GetInstance()->CurrLevelData();
    const int base = (50 + 50 * 1) / 2;  // nothing beaten yet, the newest level pays half
    const int total = level->LevelTotalEnemyCount;
    const int deaths = EnemyManager::Instance()->TotalDeathEnemyCount;
    const int kills = total == 0 ? 0 : base / total * deaths;
    const auto share = [&](int percent, int bar) { return percent > bar ? percent * (base / 2) / 100 : 0; };
    const int performance = kills + share(hitPercent, 40) + share(hpPercent, 50);
    return isWin ? base + performance + level->ExtraCouns : performance;
  }
  void Aim(int shots, int hits, int heads) {
    GameManager* game = GameManager::GetInstance();
    game->shootCount = shots;
    game->hitCount = hits;
    game->headShotCount = heads;
  }
};

// The boot asks the host for the device identifier and keeps it in the record; the assessment and
// the reward live on "Global", the scorer in the game scene; the level's start is reported without
// a replay, and the recording opens with the start line.
TEST_F(FirstLevel, StartsItsRecordingAndReportsItsStart) {
  ASSERT_GE(run_.Sent().size(), 2u);
  EXPECT_EQ(run_.Sent().front(), R"({"className":"GetUUID"})");
  GameDataManager* data = GameDataManager::GetInstance();
  EXPECT_EQ(data->SelfData().ID, support::RecordingHostBridge::kIdentifier);
  EXPECT_NE(UserLevelManager::Instance(), nullptr);
  EXPECT_NE(ShopDataManager::GetInstance(), nullptr);
  EXPECT_NE(ScoreManager::Instance(), nullptr);
  const nlohmann::json start = nlohmann::json::parse(run_.Sent().back());
  EXPECT_EQ(start["className"], "VeyRecordLevelInfo");
  EXPECT_EQ(start["levelState"], 1);
  EXPECT_EQ(start["level"], 1);
  EXPECT_EQ(start["screenInfo"], "");
  EXPECT_EQ(start["fps"], 0);
  EXPECT_EQ(RecordLines().front(), fmt::format("0.000,3,0,{},1,1,0,0,0,0,{},1280,720",
                                               data->SelfData().UserGroup, data->GetRandomSeed()));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A touch writes its count and position when it goes down, a position every 0.1 s of game time
// while it stays, and its count and a last position when it comes up; paused time samples nothing.
TEST_F(FirstLevel, RecordsTheTouchesAsTheyHappen) {
  const size_t before = RecordLines().size();
  run_.GetInput().Push(InputEvent::Press({320, 540}));
  run_.Frames(16);  // down, then 15 frames: samples at 0.1 s and 0.2 s
  Time::SetTimeScale(0);
  run_.Frames(12);
  Time::SetTimeScale(1);
  run_.GetInput().Push(InputEvent::Release({320, 540}));
  run_.Frames(2);
  std::vector<std::string> kinds;
  for (size_t i = before; i < RecordLines().size(); ++i) {
    const std::vector<std::string> fields = Split(RecordLines()[i], ',');
    if (fields[1] != "1" && fields[1] != "2") continue;  // the waves' spawns go on meanwhile
    kinds.push_back(fields[1] + (fields[1] == "1" ? "," + fields[2] + "," + fields[3] : "," + fields[2]));
  }
  const std::string at = "1,0.25000,0.75000";
  EXPECT_EQ(kinds, (std::vector<std::string>{"2,1", at, at, at, "2,0", at}));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Hits, head shots and kills go to the game manager's counters; the combo ends on a miss or a shot
// at the dead, not on a prop hit; kills call out first, then by combo, and a head kill dings a tenth
// of a second of game time later.
TEST_F(FirstLevel, ScoresShotsAndCallsOutKills) {
  ScoreManager* score = ScoreManager::Instance();
  GameManager* game = GameManager::GetInstance();
  score->GetShoot(EnemyPart::HEAD, 1);
  EXPECT_TRUE(ScorerPlays(std::string(AudioName::FIrstKill)));
  EXPECT_EQ(score->ComboCount(), 1);
  Time::SetTimeScale(0);
  run_.Frames(12);
  EXPECT_EQ(SoundsOf(AudioName::GetAudioByIndex(AudioName::HeadDing, 1)), 0) << "held while paused";
  Time::SetTimeScale(1);
  run_.Frames(7);
  EXPECT_EQ(SoundsOf(AudioName::GetAudioByIndex(AudioName::HeadDing, 1)), 1);

  score->GetShoot(EnemyPart::UNDEFINED, 0);
  score->GetShoot(EnemyPart::BODY, 1);
  EXPECT_TRUE(ScorerPlays(AudioName::GetAudioByIndex(AudioName::Multikill_CT, 2)));
  score->GetShoot(EnemyPart::NONE, -1);
  score->GetShoot(EnemyPart::LEFT_ARM, 1);
  EXPECT_TRUE(ScorerPlays(AudioName::GetAudioByIndex(AudioName::Multikill_CT, 1)));
  score->GetShoot(EnemyPart::HEAD, -1);
  EXPECT_EQ(score->ComboCount(), 0);
  EXPECT_EQ(game->hitCount, 4);
  EXPECT_EQ(game->headShotCount, 2);
  EXPECT_EQ(game->TotalHitEnemyCount, 3);
  EXPECT_EQ(game->maxComboCount, 2);

  for (int kill = 1; kill <= 10; ++kill) score->GetShoot(EnemyPart::BODY, 1);
  EXPECT_TRUE(ScorerPlays(AudioName::GetAudioByIndex(AudioName::Multikill_CT, 8)));
  EXPECT_EQ(game->maxComboCount, 10);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A win pays the base and the shares, and reports the rates with the packed replay: the status line,
// every recorded line to the win, and the draws of the level's objects.
TEST_F(LevelEnd, AWinPaysAndReportsTheReplay) {
  Aim(50, 40, 10);
  GameManager::GetInstance()->GameWin();
  EXPECT_EQ(Settle(), Reward(true, 80, 100));
  const nlohmann::json report = LastReport(run_);
  ASSERT_FALSE(report.is_null());
  EXPECT_EQ(report["levelState"], 2);
  EXPECT_EQ(report["score"], 80);
  EXPECT_EQ(report["curLevelSkill"], 20);
  const std::string text = Unpack(report);
  const std::string& record = ReplayManager::GetInstance()->Record();
  EXPECT_TRUE(text.starts_with("0,10,2\n" + record)) << text;
  EXPECT_NE(record.find(",12\n"), std::string::npos) << "the win is recorded";
  for (const std::string& line : Split(text.substr(7 + record.size()), '\n'))
    EXPECT_TRUE(line.empty() || line.starts_with("0,13,")) << line;
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A survivor's death loses the level: only the performance shares are paid, and the report carries
// the replay under the failed status.
TEST_F(LevelEnd, ALossPaysTheSharesAndReportsTheReplay) {
  Aim(10, 9, 0);
  SurvivorBase* survivor = run_.GetEngine().FindComponent<SurvivorBase>();
  ASSERT_NE(survivor, nullptr);
  survivor->GetHit(1e6f, DamageType::Scratch);
  EXPECT_EQ(Settle(), Reward(false, 90, 0));
  const nlohmann::json report = LastReport(run_);
  ASSERT_FALSE(report.is_null());
  EXPECT_EQ(report["levelState"], 3);
  EXPECT_EQ(report["score"], 0);
  const std::string& record = ReplayManager::GetInstance()->Record();
  EXPECT_TRUE(Unpack(report).starts_with("0,10,3\n" + record));
  EXPECT_NE(record.find(",7,-"), std::string::npos) << "the blow that killed is recorded";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Back in the main scene, whose reload brings a fresh copy of "Global", the assessment made at start-up
// is still the one in use, with what it learnt.
TEST_F(FirstLevel, TheAssessmentOutlivesTheMainSceneReload) {
  UserLevelManager* assessment = UserLevelManager::Instance();
  assessment->_currFaultCountSub = 9;
  GameManager::GetInstance()->ChangeScene(SceneIndex::MainScene);
  ASSERT_TRUE(run_.RunUntil([&] { return run_.State() == StateID::S_MainScene; }));
  run_.Frames(3);
  int assessments = 0, shops = 0;
  for (Component* component : run_.GetEngine().LiveComponents()) {
    assessments += dynamic_cast<UserLevelManager*>(component) != nullptr;
    shops += dynamic_cast<ShopDataManager*>(component) != nullptr;
  }
  EXPECT_EQ(assessments, 1);
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(UserLevelManager::Instance(), assessment);
  EXPECT_EQ(assessment->_currFaultCountSub, 9);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
