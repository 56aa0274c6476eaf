#include "data/user_level_manager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/global_fixture.h"
#include "data/vey_recorder.h"

namespace holdout {
namespace {

using support::GlobalFixture;

class Assessment : public GlobalFixture {
 protected:
  // Initialised as at start-up. The chosen weapon is fully upgraded, so no coins count as unspent
  // unless a test says so.
  Assessment() {
    assessment->Init();
    Own(1);
  }
  void Own(int weapon) {
    data->SelfData().ChooseWeapon = weapon;
    data->SelfData().WeaponList = {WeaponLevelList(weapon)};
    data->SelfData().WeaponList[0].LevelList = {4, 4, 4, 4};
  }
  /// Ends level `level` with ten shots, ten hits and ten head shots, and the rates given.
  void End(int level, bool isWin, float hitRate = 100, float headShotRate = 100) {
    data->currChooseLevel = level;
    assessment->UserLevelStatistics(hitRate, headShotRate, isWin, 10, 10, 10);
  }
};

// The multipliers follow the fault counter as strongly as the group says; the control group plays
// the game as it is and logs nothing.
TEST_F(Assessment, MultipliersFollowTheFaultCounterByGroup) {
  struct Case {
    int group;
    UserLevel userLevel;
    int fault;
    float speed, attack, body, gold;
  };
  const Case cases[] = {
      {0, UserLevel::NOT_A_MAN, 20, 1, 1, 1, 1},
      {1, UserLevel::NORMAL_PLAYER, 10, 0.9f, 0.9f, 1.15f, 1.2f},
      {7, UserLevel::NOT_A_MAN, 0, 0.95f, 1, 1.075f, 1.1f},
      {7, UserLevel::NORMAL_PLAYER, 0, 1, 1, 1, 1},
      {5, UserLevel::NORMAL_PLAYER, -20, 1.2f, 1.2f, 1, 1},
  };
  for (const Case& c : cases) {
    SetGroup(c.group);
    assessment->_userLevel = c.userLevel;
    assessment->_currFaultCountSub = c.fault;
    lines_.clear();
    EXPECT_FLOAT_EQ(assessment->SpeedSlowLevel(), c.speed) << "group " << c.group;
    EXPECT_FLOAT_EQ(assessment->AttackLowLevel(), c.attack) << "group " << c.group;
    EXPECT_FLOAT_EQ(assessment->BodyDamageHighlyLevel(), c.body) << "group " << c.group;
    EXPECT_FLOAT_EQ(assessment->GoldHighlyLevel(), c.gold) << "group " << c.group;
    EXPECT_EQ(lines_.empty(), c.group == 0);
  }
}

// Losses raise the counter, more so in a row, twice as fast out of the negative in group 3, and
// within the group's bounds; a win on a new level lowers it. Every step is saved in the record.
TEST_F(Assessment, LossesAndWinsMoveTheFaultCounter) {
  SetGroup(0);
  assessment->_prevLevelCont = 1;
  End(2, false);
  EXPECT_EQ(assessment->_currFaultCountSub, 1) << "group 0 adds 1 and is not bounded";

  SetGroup(3);
  assessment->_currFaultCountSub = -4;
  assessment->_continuedFaultLevelCont = 1;
  End(3, false);
  EXPECT_EQ(assessment->_currFaultCountSub, 5);
  EXPECT_EQ(assessment->_continuedFaultLevelCont, 2);

  SetGroup(2);
  assessment->_currFaultCountSub = 0;
  for (int loss = 1; loss <= 5; ++loss) {
    End(3, false);
    EXPECT_EQ(assessment->_currFaultCountSub, loss <= 3 ? 6 * loss : std::min(6 * loss, 25))
        << "loss " << loss;
  }
  EXPECT_EQ(assessment->_faultCountInThisLevel, 5);

  End(3, true);
  EXPECT_EQ(assessment->_currFaultCountSub, 25) << "winning the same level again lowers nothing";
  EXPECT_EQ(assessment->_faultCountInThisLevel, 0) << "but ends the streak";

  SetGroup(4);
  assessment->_currFaultCountSub = 45;
  End(4, true);
  EXPECT_EQ(assessment->_currFaultCountSub, 42);
  EXPECT_EQ(data->SelfData().FaultCountSub, 42);
  EXPECT_EQ(data->SelfData().PrevLevelCont, 4);
  EXPECT_EQ(data->SelfData().TotalShotCount, 90);
}

// Early levels class the player by low hit and head-shot rates; the middle levels refine the class
// by unspent coins.
TEST_F(Assessment, EarlyLevelsClassThePlayerAndMiddleLevelsRefineIt) {
  SetGroup(0);
  assessment->_currHeadShotRateCountSub = 3;
  End(1, true, 66.6f * 0.9f - 0.1f, 21.3f * 0.9f - 0.1f);
  EXPECT_EQ(assessment->_currHitRateCountSub, 1);
  EXPECT_EQ(assessment->_currHeadShotRateCountSub, 4);
  EXPECT_EQ(assessment->_userLevel, UserLevel::UNHEAD_PLAYER);

  assessment->_currGlodUseCountSub = 5;
  End(13, true);
  EXPECT_EQ(assessment->_userLevel, UserLevel::UNHEAD_NORMAL_PLAYER);
  EXPECT_EQ(data->SelfData().UserLevel, static_cast<int>(UserLevel::UNHEAD_NORMAL_PLAYER));

  End(19, true);
  EXPECT_EQ(assessment->_userLevel, UserLevel::UNHEAD_NORMAL_PLAYER) << "from level 14 on the class stays";
}

// Coins left for an open upgrade of the chosen weapon count as unspent.
TEST_F(Assessment, CoinsLeftForTheCheapestOpenUpgradeCountAsUnspent) {
  WeaponData pistol;
  pistol.ID = 1;
  pistol.LevelUpBasePrice = 100;
  pistol.LevelUpBasePriceAddCount = 50;
  data->weaponData.Weapons = {pistol};
  data->SelfData().WeaponList[0].LevelList = {4, 2, 4, 4};  // only fire rate open, at 200
  data->SelfData().Coins = 199;
  End(20, false);
  EXPECT_EQ(assessment->_currGlodUseCountSub, 0);
  EXPECT_TRUE(Logged("花了钱"));
  data->SelfData().Coins = 200;
  End(20, false);
  EXPECT_EQ(assessment->_currGlodUseCountSub, 1);
  EXPECT_TRUE(Logged("没花钱"));
  data->SelfData().WeaponList[0].LevelList = {4, 4, 4, 4};
  End(20, false);
  EXPECT_EQ(assessment->_currGlodUseCountSub, 1) << "nothing left to buy";
}

// A won milestone level sends its six records, a rate of nothing as 0; level 20 also says whether
// the third gun is in hand. Other levels send nothing.
TEST_F(Assessment, MilestonesSendTheirRecords) {
  SetGroup(0);
  Own(3);
  End(7, true);
  EXPECT_TRUE(sent_.empty());
  assessment->_totalShotCount = -10;  // the level's 10 shots bring it to 0
  assessment->_totalHitCount = -10;
  assessment->_totalHeadCount = -10;
  assessment->_NGUsefulCount = 3;
  assessment->_NGStartCount = 0;
  assessment->_currGlodUseCountSub = 2;
  End(20, true);
  EXPECT_EQ(sent_, (std::vector<std::string>{
                       R"({"behavior":0,"value":1,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":13,"value":0,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":14,"value":0,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":15,"value":-2,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":16,"value":2,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":17,"value":0,"className":"UserBehaviorRecorder"})",
                       R"({"behavior":18,"value":0,"className":"UserBehaviorRecorder"})",
                   }));
  sent_.clear();
  assessment->_NGStartCount = 3;
  End(6, true);
  ASSERT_EQ(sent_.size(), 6u);
  EXPECT_EQ(sent_[0], R"({"behavior":1,"value":100,"className":"UserBehaviorRecorder"})");
  EXPECT_EQ(sent_[5], R"({"behavior":6,"value":100,"className":"UserBehaviorRecorder"})");
  EXPECT_EQ(static_cast<int>(VeyRecorder::UserBehavior::Level_UP_NG_Use_Rate_80), 36);
}

// The assessment starts from the saved record, and an experienced player is no longer a beginner.
TEST_F(Assessment, InitLoadsTheRecordAndPromotesABeginnerPastTheEarlyLevels) {
  data->SelfData().FaultCountSub = 7;
  data->SelfData().TotalHitCount = 40;
  data->currChooseLevel = 7;
  assessment->Init();
  EXPECT_EQ(assessment->_currFaultCountSub, 7);
  EXPECT_EQ(assessment->_totalHitCount, 40);
  EXPECT_EQ(assessment->_userLevel, UserLevel::NORMAL_PLAYER);
  EXPECT_EQ(data->SelfData().UserLevel, static_cast<int>(UserLevel::NORMAL_PLAYER));
  EXPECT_EQ(UserLevelManager::Instance(), assessment);
}

/// A server on a free local port that takes one request and keeps its first line.
class OneRequestServer {
 public:
  OneRequestServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~OneRequestServer() { close(listener_); }
  int Port() const { return port_; }

  /// The request line, or empty when none came within five seconds.
  std::string RequestLine() {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 5000) != 1) return {};
    const int connection = accept(listener_, nullptr, nullptr);
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(connection, answer.data(), answer.size(), 0);
    close(connection);
    return request.substr(0, request.find("\r\n"));
  }

 private:
  int listener_ = -1;
  int port_ = 0;
};

std::string PercentDecoded(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// A lost level goes to the collection server as one GET that the game does not wait for, its time
// and kills packed into one number; in replay mode too. Without a server only the log sees it.
TEST_F(Assessment, ALossSendsItsHotPosition) {
  UserLevelManager::hotPointHost.clear();
  assessment->SendHotPointData(5, 60, 3);
  EXPECT_TRUE(Logged("levelCount:5,time:60,index:3"));
  EXPECT_TRUE(
      Logged(R"({"version":4,"packname":"com.quorvix.tolmire","floorid":5,"positions":[[30060,1,1]]})"));

  OneRequestServer server;
  UserLevelManager::hotPointHost = "http://127.0.0.1:" + std::to_string(server.Port());
  global->IsReplay = true;
  assessment->SendHotPointData(5, 123, 17);
  UserLevelManager::hotPointHost.clear();
  const std::string line = server.RequestLine();
  const std::string start = "GET /other/www/wwwroot/hotPosition/upload.php?mes=";
  ASSERT_TRUE(line.starts_with(start)) << line;
  const std::string query = line.substr(start.size(), line.rfind(' ') - start.size());
  EXPECT_EQ(PercentDecoded(query),
            R"({"version":4,"packname":"com.quorvix.tolmire","floorid":5,"positions":[[170123,1,1]]})");
}

}  // namespace
}  // namespace holdout
