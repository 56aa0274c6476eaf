#include <gtest/gtest.h>

#include <asio.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/g_zip.h"
#include "data/game_data_manager.h"
#include "data/game_video_receiver.h"
#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "platform/crypto.h"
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

// The local service names replay files over loopback. Lines arrive in pieces and together; the
// latest complete one is played, and only once the game has finished starting.
TEST(ReplayReceiver, APathFromTheLocalServiceStartsItsReplay) {
  const std::filesystem::path user = FreshFolder("replay_receiver");
  std::filesystem::create_directories(user);
  std::ofstream(user / "UserData.json") << R"({"NeedStartBeginnerLevel": false})";
  const std::filesystem::path file = user / "lost.json";
  const std::string text = std::string("0,10,3\n") + "0.000,3,0,0,1,1,0,0,0,0,77,1280,720\n";
  std::ofstream(file) << R"({"group":0,"fps":60,"version":1,"content":")"
                      << *GZip::Compress(Base64Encode(text)) << R"("})";

  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  GameVideoReceiver::port = acceptor.local_endpoint().port();
  GameRun run(user);
  run.Frames(3);  // the scene loads, then the receiver connects at its first frame
  GameVideoReceiver::port = 0;
  asio::ip::tcp::socket peer(io);
  acceptor.accept(peer);
  const std::string path = file.string();
  asio::write(peer, asio::buffer("/no/such/file.json\r\n" + path.substr(0, 4)));
  run.Frames(1);
  asio::write(peer, asio::buffer(path.substr(4) + "\r\n"));

  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 3000));
  EXPECT_TRUE(GlobalManager::Instance()->IsReplay);
  EXPECT_EQ(GameDataManager::Instance()->GetRandomSeed(), 77);
  EXPECT_EQ(run.Logged("/no/such/file.json"), 0);
  EXPECT_EQ(run.Logged("Connect to the Server."), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The local service failing in each way it can leaves the game running in the menus as before: no
// service listening, one that hangs up (never asked again), a line that names no file (one line in
// the log), and bytes that never end a line.
TEST(ReplayReceiver, TheGameGoesOnWhateverTheServiceDoes) {
  enum class Service { Absent, HangsUp, BadLine, NoLineEnd };
  const struct {
    const char* name;
    Service service;
  } cases[] = {{"absent", Service::Absent},
               {"hangs up", Service::HangsUp},
               {"bad line", Service::BadLine},
               {"no line end", Service::NoLineEnd}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::filesystem::path user = FreshFolder("replay_service_fails");
    std::ofstream(user / "UserData.json") << R"({"NeedStartBeginnerLevel": false})";
    asio::io_context io;
    std::optional<asio::ip::tcp::acceptor> acceptor(
        std::in_place, io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    GameVideoReceiver::port = acceptor->local_endpoint().port();
    if (test.service == Service::Absent) acceptor.reset();
    GameRun run(user);
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_MainScene; }));
    GameVideoReceiver::port = 0;

    asio::ip::tcp::socket peer(io);
    if (acceptor) acceptor->accept(peer);
    if (test.service == Service::HangsUp) peer.close();
    if (test.service == Service::BadLine) asio::write(peer, asio::buffer(std::string("no such replay\r\n")));
    if (test.service == Service::NoLineEnd) asio::write(peer, asio::buffer(std::string(5000, 'x')));
    if (test.service == Service::BadLine) {
      EXPECT_TRUE(run.RunUntil([&] { return run.Logged("replay file no such replay") == 1; }, 300));
    }
    run.Frames(120);

    EXPECT_EQ(run.State(), StateID::S_MainScene);
    EXPECT_FALSE(GlobalManager::Instance()->IsReplay);
    EXPECT_EQ(run.Logged("Connect to the Server."), test.service == Service::Absent ? 0 : 1);
    EXPECT_EQ(run.Logged("replay file"), test.service == Service::BadLine ? 1 : 0);
    EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
    EXPECT_EQ(Log::FaultCount(), 0);
    if (acceptor) {
      acceptor->non_blocking(true);
      asio::ip::tcp::socket again(io);
      asio::error_code none;
      acceptor->accept(again, none);
      EXPECT_EQ(none, asio::error::would_block) << "one connection attempt, no reconnect";
    }
  }
}

// A file that is not a replay file is one clear line in the log, and nothing more.
TEST(ReplayReceiver, ABadFileIsOneLogLine) {
  const std::filesystem::path folder = FreshFolder("replay_bad_file");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "text.json") << R"({"content": "not base64!"})";
  std::ofstream(folder / "list.json") << "[1, 2]";
  for (const std::filesystem::path& path :
       {folder, folder / "missing.json", folder / "text.json", folder / "list.json"}) {
    std::string error;
    EXPECT_FALSE(ReadReplayFile(path, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

}  // namespace
}  // namespace holdout
