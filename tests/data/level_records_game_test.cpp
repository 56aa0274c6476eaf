#include <gtest/gtest.h>

#include <fmt/format.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/score_manager.h"
#include "data/shop_data_manager.h"
#include "data/user_level_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "input/input.h"
#include "platform/text.h"
#include "scene/time.h"
#include "support/game_run.h"
#include "support/test_folder.h"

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
