/*
 * Checks the JSON that the game hands to its host, first single messages and then whole level
 * reports. The fixture fills the player's data and starts the replay recorder; a test then raises
 * events through VeyRecorder and reads the result from sent_ as text or from Sent() as parsed
 * JSON. A report's replay text is packed, so Unpack must undo that before lines can be compared.
 */
#include "data/vey_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "crypto.h"
#include "data/g_zip.h"
#include "data/global_fixture.h"
#include "world/object_base.h"

namespace holdout {
namespace {

using support::GlobalFixture;

/// A level object that draws, as markers and enemies do.
class Drawer final : public ObjectBase {
 public:
  // The id given here is the fourth field of the object's line in the replay text, as the 4 in
  // 0,13,3,4,0.25,3.
  void Register(int id) {
    AddObject();
    SetID(id);
  }
  using ObjectBase::SetObjectType;
};

class LevelReports : public GlobalFixture {
 protected:
  LevelReports() {
    SetGroup(2);
    // The values differ so that each can be recognised in the report: group 2 becomes levelType,
    // weapon 4 becomes moves, user level 5 becomes skillLv, and the upgrades 1 + 2 + 0 + 3 become
    // star 6.
    data->currChooseLevel = 3;
    data->SelfData().UserLevel = 5;
    data->SelfData().ChooseWeapon = 4;
    data->SelfData().WeaponList = {WeaponLevelList(4)};
    data->SelfData().WeaponList[0].LevelList = {1, 2, 0, 3};
    replay->Init();
  }

  /// The replay text inside a report's payload.
  static std::string Unpack(const std::string& screenInfo) {
    // Unpacks in reverse order of packing, decompression before Base64. A failure at either step
    // yields a text that matches no expected replay, so the caller's comparison fails instead of
    // reading an empty optional.
    const std::optional<std::string> base64 = GZip::Decompress(screenInfo);
    EXPECT_TRUE(base64);
    return Base64Decode(base64.value_or("")).value_or("not Base64");
  }
};

TEST(HostMessages, AreJsonWithTheirOwnMembersFirst) {
  EXPECT_EQ(JavaDataBase(JavaClassName::GetUUID).ToJson(), R"({"className":"GetUUID"})");
  EXPECT_EQ(UserBehaviorData(7, 82).ToJson(),
            R"({"behavior":7,"value":82,"className":"UserBehaviorRecorder"})");
  VeyRecordData report;
  report.screenInfo = "ab=\"é\"";
  EXPECT_EQ(
      report.ToJson(),
      R"({"levelType":0,"level":0,"levelState":0,"moves":0,"score":0,"star":0,"curLevelSkill":0,)"
      R"("skillLv":0,"screenInfo":"ab=\"\u00e9\"","screenInfoLevel":0,"fps":0,"className":"VeyRecordLevelInfo"})");
}

// The start report carries no replay; the win report carries the rates and the packed replay text:
// the status line, the recorded lines, then the draws of every live level object.
TEST_F(LevelReports, AWinCarriesTheReplayAndTheStartDoesNot) {
  VeyRecorder::LevelInfoEvent(3, LevelStatus::LevelState_start, 0, 0, 0, 0, 0, 60, "");
  Drawer* marker = engine_->CreateNode("Marker")->AddComponent<Drawer>();
  marker->SetObjectType(ObjectType::Points);
  marker->Register(4);
  // Equal bounds fix the first draw at 0.25, and the integer draw excludes its upper bound, so 3
  // is the one possible result. The expected line can therefore be written out.
  marker->GetRandom(0.25f, 0.25f);
  marker->GetRandom(3, 4);
  // Must be set before SetGameWin, which stamps the closing line with it: 30.1 becomes 30.100.
  game->gameTime = 30.1f;
  replay->SetGameWin();
  VeyRecorder::LevelInfoEvent(3, LevelStatus::LevelState_finish, 0, 80, 0, 20, 0, 59, replay->Record());
  ASSERT_EQ(sent_.size(), 2u);
  // The start event was given 60 frames per second, yet its report says fps 0.
  EXPECT_EQ(sent_[0],
            R"({"levelType":2,"level":3,"levelState":1,"moves":4,"score":0,"star":6,"curLevelSkill":0,)"
            R"("skillLv":5,"screenInfo":"","screenInfoLevel":3,"fps":0,"className":"VeyRecordLevelInfo"})");
  const nlohmann::json win = Sent()[1];
  EXPECT_EQ(win["levelState"], 2);
  EXPECT_EQ(win["score"], 80);
  EXPECT_EQ(win["curLevelSkill"], 20);
  EXPECT_EQ(win["fps"], 59);
  const std::string text = Unpack(win["screenInfo"]);
  EXPECT_EQ(text, "0,10,2\n" + replay->Record() + "0,13,3,4,0.25,3\n");
  EXPECT_TRUE(replay->Record().ends_with("30.100,12\n"));

  // A quit from the settlement reports the same lines and draws again, under its own status.
  VeyRecorder::LevelInfoEvent(3, LevelStatus::LevelState_quit, 0, 0, 0, 0, 0, 59, replay->Record());
  EXPECT_EQ(Unpack(Sent()[2]["screenInfo"]), "0,10,4\n" + replay->Record() + "0,13,3,4,0.25,3\n");
}

TEST_F(LevelReports, ASpecialLevelIsNegatedAndAReplaySendsNothing) {
  data->isChoosingSpecialLevel = true;
  VeyRecorder::LevelInfoEvent(2, LevelStatus::LevelState_fail, 0, 0, 0, 0, 0, 60, replay->Record());
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(Sent()[0]["level"], -2);
  // The sign marks the special level in level alone; screenInfoLevel keeps the plain number.
  EXPECT_EQ(Sent()[0]["screenInfoLevel"], 2);
  global->IsReplay = true;
  VeyRecorder::LevelInfoEvent(2, LevelStatus::LevelState_fail, 0, 0, 0, 0, 0, 60, replay->Record());
  VeyRecorder::UserDataEvent(1, 50);
  ASSERT_EQ(sent_.size(), 2u) << "milestones still go out";
  EXPECT_EQ(Sent()[1]["className"], "UserBehaviorRecorder");
}

}  // namespace
}  // namespace holdout
