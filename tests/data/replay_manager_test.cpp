#include "data/replay_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/global_fixture.h"
#include "platform/text.h"
#include "world/object_base.h"

namespace holdout {
namespace {

using support::GlobalFixture;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  EXPECT_TRUE(lines.back().empty()) << "the text ends with a line feed";
  lines.pop_back();
  return lines;
}

class ReplayRecording : public GlobalFixture {
 protected:
  ReplayRecording() {
    data->currChooseLevel = 5;
    data->SelfData().UserGroup = 2;
    data->SelfData().ChooseWeapon = 4;
    data->SelfData().WeaponList = {WeaponLevelList(4)};
    data->SelfData().WeaponList[0].LevelList = {1, 2, 0, 3};
    data->SetRandomSeed(121314);
  }
};

// Each kind writes its own fields in their forms: fixed decimals for times and positions, the short
// float form for fractions, flags as 1 and 0.
TEST(ReplayText, EachKindWritesItsFieldsInTheirForms) {
  const auto line = [](ReplayActionType type, auto fill) {
    ReplayData item;
    item.type = type;
    fill(item);
    return ReplayManager::ReplayDataToString(item);
  };
  EXPECT_EQ(line(ReplayActionType::TOUCH_COUNT, [](ReplayData& d) { d.time = 1.217f, d.touchCount = 1; }),
            "1.217,2,1");
  EXPECT_EQ(line(ReplayActionType::TOUCH_POSITION,
                 [](ReplayData& d) {
                   d.time = 1.217f, d.touchPosition = {0.51234f, 0.4875f};
                 }),
            "1.217,1,0.51234,0.48750");
  EXPECT_EQ(line(ReplayActionType::ZOMBIE_DEATH,
                 [](ReplayData& d) {
                   d.time = 2.05f, d.zombieID = 7, d.zombieDeathPos = {3.25f, -1.5f}, d.zombieHp = 0.6f;
                 }),
            "2.050,4,7,1,3.250,-1.500,0,0.6,1");
  EXPECT_EQ(line(ReplayActionType::GAME_WIN, [](ReplayData& d) { d.time = 30.1f; }), "30.100,12");
  EXPECT_EQ(line(ReplayActionType::THROWEN_ACTIVE,
                 [](ReplayData& d) {
                   d.time = 1234.5f, d.throwenID = 3, d.throwenActivePos = {-0.5f, 12};
                 }),
            "1234.500,8,3,-0.50000,12.00000");
  EXPECT_EQ(line(ReplayActionType::HP_CHECK, [](ReplayData& d) { d.hp = 0.00001f; }), "0.000,7,1E-05");
  EXPECT_EQ(line(ReplayActionType::OBS_HP_CHECK, [](ReplayData& d) { d.obsID = 2, d.obsHp = 0.25f; }),
            "0.000,9,2,0.25");
  EXPECT_EQ(line(ReplayActionType::RELOAD_TRIGGER, [](ReplayData& d) { d.reloadTrigger = true; }),
            "0.000,5,1");
  EXPECT_EQ(line(ReplayActionType::PROP_ACTIVE, [](ReplayData& d) { d.propID = 11; }), "0.000,6,11");
  EXPECT_EQ(line(ReplayActionType::ZOMBIE_BORN, [](ReplayData& d) { d.enemy.type = -3; }),
            "0.000,11,1,0,1.00000,-3,0,0.00000,0.00000,0.00000,4,2,26,1,15.00000,0.00000");
  // Kinds without fields of their own, even with fields set.
  EXPECT_EQ(line(ReplayActionType::LEVEL_STATUS,
                 [](ReplayData& d) { d.levelStatus = LevelStatus::LevelState_fail; }),
            "0.000,10");
  EXPECT_EQ(line(ReplayActionType::ALL_RANDOM_DATA, [](ReplayData&) {}), "0.000,13");
  EXPECT_EQ(ReplayManager::GetLastRecordString(LevelStatus::LevelState_finish), "0,10,2\n");
}

// A fraction of a maximum of 0 is not a number; the line carries 0 so that it can be read back.
TEST(ReplayText, AFractionOfNothingIsRecordedAsZero) {
  ReplayData item;
  item.type = ReplayActionType::ZOMBIE_DEATH;
  item.zombieHp = std::numeric_limits<float>::quiet_NaN();
  item.shieldHp = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ReplayManager::ReplayDataToString(item), "0.000,4,-1,1,0.000,0.000,0,0,0");
}

TEST_F(ReplayRecording, AFreshRecordingIsTheStartLineAlone) {
  replay->Init();
  EXPECT_EQ(replay->Record(), "0.000,3,0,2,5,4,1,2,0,3,121314,1280,720\n");
  EXPECT_FALSE(replay->IsStartPlay());
}

// Every record is stamped with the game time, before the pointer recording starts and after it
// ends; in replay mode none is written.
TEST_F(ReplayRecording, RecordsAreStampedWithTheGameTimeOutsideReplays) {
  replay->Init();
  game->gameTime = 2.05f;
  replay->EnemyDeathRecord(7, EnemyHitType::HEADSHOOT, {3.25f, -1.5f}, true, 0, 0);
  replay->StartPlay();
  game->gameTime = 2.5f;
  replay->SetHpRecord(0.25f);
  ItemData item;
  item.type = 3;
  replay->SetZombieBorn(item);
  replay->EndRecord();
  replay->SetGameWin();
  global->IsReplay = true;
  replay->PropActiveRecord(4);
  replay->ReloadRecord();
  replay->ThrowenActiveRecord(1, {0, 0});
  replay->ObsHpRecord(1, 0.5f);
  const std::vector<std::string> lines = Lines(replay->Record());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "2.050,4,7,0,3.250,-1.500,1,0,0");
  EXPECT_EQ(lines[2], "2.500,7,0.25");
  EXPECT_TRUE(lines[3].starts_with("2.500,11,1,0,1.00000,3,")) << lines[3];
  EXPECT_EQ(Split(lines[3], ',').size(), 16u);
  EXPECT_EQ(lines[4], "2.500,12");
  // Replay mode with no text to play ends, and a new recording starts.
  replay->Init();
  EXPECT_FALSE(global->IsReplay);
  EXPECT_EQ(Lines(replay->Record()).size(), 1u);
}

// The store keeps the first list of an object, lists kind by kind in the order they came, and reads
// back what it holds; an object without draws gets a line of its own all the same.
TEST_F(ReplayRecording, TheStoreKeepsFirstListsInOrderKindByKind) {
  replay->Init();
  const auto list = [](std::vector<std::string> values) {
    return std::make_shared<std::vector<std::string>>(std::move(values));
  };
  const ReplayManager::RandomList first = list({"0.5", "2"});
  replay->SetRandomList(ObjectType::Points, 4, first, nullptr);
  replay->SetRandomList(ObjectType::Enemy, 9, list({"3"}), nullptr);
  replay->SetRandomList(ObjectType::Enemy, 3, nullptr, nullptr);
  EXPECT_FALSE(Logged("type:"));
  replay->SetRandomList(ObjectType::Points, 4, list({"7"}), nullptr);
  EXPECT_TRUE(Logged("name :,type:Points,id:4"));
  EXPECT_EQ(replay->GetRandomListString(), "0,13,1,9,3\n0,13,1,3\n0,13,3,4,0.5,2\n");
  first->push_back("1");  // shared, not copied: a draw made after the hand-over still travels
  EXPECT_EQ(replay->GetRandomList(ObjectType::Points, 4), first);
  EXPECT_EQ(replay->GetRandomList(ObjectType::StaticProp, 4), nullptr);
  EXPECT_TRUE(Logged("get random list fault"));
  replay->Init();
  EXPECT_EQ(replay->GetRandomListString(), "");
}

}  // namespace
}  // namespace holdout
