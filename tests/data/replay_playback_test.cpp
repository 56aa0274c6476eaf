#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout {
namespace {

using support::FreshFolder;
using support::GameRun;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The shipped game of a returning player, waiting in the main scene.
class ReplayPlayback : public ::testing::Test {
 protected:
  ReplayPlayback() {
    std::filesystem::create_directories(user_);
    std::ofstream(user_ / "UserData.json") << R"({"NeedStartBeginnerLevel": false})";
    run_ = std::make_unique<GameRun>(user_);
    EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_MainScene; }, 3000));
    run_->Frames(2);
    record_ = Bytes(user_ / "UserData.json");
  }

  bool Replaying() const { return GlobalManager::Instance()->IsReplay; }

  static constexpr const char* kStart = "0.000,3,0,0,1,1,0,0,0,0,77,1280,720\n";
  std::filesystem::path user_ = FreshFolder("replay_playback");
  std::unique_ptr<GameRun> run_;
  std::string record_;
};

// A text that cannot be played, or may not be, is turned away whole: no replay mode, no level, no
// change to the player's record.
TEST_F(ReplayPlayback, RefusedTextsChangeNothing) {
  const std::string start = kStart;
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"only blank lines", "\n\n"},
      {"not numbers", "0,10,3\nzero,three\n"},
      {"too few fields", "0,10,3\n0.000,3,0,0,1,1\n"},
      {"too many fields", "0,10,3\n1.000,5,1,1\n"},
      {"a field that is no number", "0,10,3\n" + start + "1.000,4,7,1,x,0,1,0,0\n"},
      {"no such level", "0,10,3\n0.000,3,0,0,999,1,0,0,0,0,77,1280,720\n"},
      {"no such weapon", "0,10,3\n0.000,3,0,0,1,999,0,0,0,0,77,1280,720\n"},
      {"a negative upgrade", "0,10,3\n0.000,3,0,0,1,1,0,-1,0,0,77,1280,720\n"},
      {"no such object kind", "0,10,3\n" + start + "0,13,9,1,0.5\n"},
      {"no such spawn kind", "0,10,3\n" + start + "1.000,11,1,0,1.00000,999,0,0,0,0,4,2,26,1,15,0\n"},
      {"a won level", "0,10,2\n" + start},
  };
  for (const auto& [why, text] : cases) {
    EXPECT_FALSE(ReplayManager::Instance()->SetReplayBuffer(text)) << why;
    EXPECT_FALSE(Replaying()) << why;
  }
  run_->Frames(3);
  EXPECT_EQ(run_->State(), StateID::S_MainScene);
  EXPECT_EQ(Bytes(user_ / "UserData.json"), record_);
  EXPECT_GE(run_->Logged("read replay data fault!"), 11);
}

// A text of its status and start lines alone plays its level with nothing more to apply; the replay
// ends when the game is back in the main scene, and a later level records again.
TEST_F(ReplayPlayback, AShortTextPlaysItsLevelAndEndsOnTheWayBack) {
  ReplayManager& replay = *ReplayManager::Instance();
  ASSERT_TRUE(replay.SetReplayBuffer(std::string("0,10,3\n") + kStart));
  EXPECT_TRUE(Replaying());
  EXPECT_TRUE(replay.IsReplayEnd());
  EXPECT_EQ(GameDataManager::Instance()->currChooseLevel, 1);
  EXPECT_EQ(GameDataManager::Instance()->GetRandomSeed(), 77);
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 3000));
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
  EXPECT_FALSE(Replaying());
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_MainScene; }, 600));
  EXPECT_EQ(Bytes(user_ / "UserData.json"), record_);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
