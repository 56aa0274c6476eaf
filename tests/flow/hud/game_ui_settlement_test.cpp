#include <gtest/gtest.h>

#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/hud_run.h"
#include "ui/text.h"

namespace holdout::test {
namespace {

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

struct Outcome {
  const char* what;
  bool win;
  int shots, hits;
  float minHP;
  bool hpStar, hitStar;
};

// The stars: kills always, survivor health unless below 50 %, hit rate unless below 40 % (kept with
// no shot at all). A win records them and hides retry; a loss shows them, records none and offers
// retry. The reveal runs while the game stands still.
TEST(GameUIManager, SettlementRevealsStarsOnRealTime) {
  HudRun run("hud_settlement");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  GameManager* game = GameManager::GetInstance();
  GameDataManager* data = GameDataManager::GetInstance();
  const bool lastLevel = data->currChooseLevel == data->GetTotalLevelCount();
  const Outcome outcomes[] = {
      {"a good win", true, 100, 45, 62.5f, true, true},
      {"a win with the survivor hurt", true, 100, 45, 49.9f, false, true},
      {"a win by props alone", true, 0, 0, 100, true, true},
      {"a win with poor aim", true, 100, 39, 80, true, false},
      {"a loss", false, 10, 5, 0, false, true},
  };
  for (const Outcome& outcome : outcomes) {
    game->isWin = outcome.win;
    game->shootCount = outcome.shots;
    game->hitCount = outcome.hits;
    game->SurvivorMinHP = outcome.minHP;
    const int coins = data->SelfData().Coins;
    hud.OnSettlementEnter();
    EXPECT_EQ(run.LastLevelState(),
              static_cast<int>(outcome.win ? LevelStatus::LevelState_finish : LevelStatus::LevelState_fail));
    EXPECT_TRUE(hud.isPause);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Shown(view.SettlementUIRoot));
    EXPECT_FALSE(Shown(view.GameUIRoot));
    run.Frames(2);
    EXPECT_TRUE(Shown(view.KillCountSet)) << outcome.what;
    EXPECT_EQ(Shown(view.SurvivorHPSet), outcome.hpStar) << outcome.what;
    EXPECT_EQ(Shown(view.HitRateSet), outcome.hitStar) << outcome.what;
    EXPECT_EQ(view.SurvivorHPText->GetText(), "> 50%");
    EXPECT_EQ(view.HitRateText->GetText(), "> 40%");
    EXPECT_EQ(view.KillCountText->GetText(), "0");
    EXPECT_TRUE(Shown(view.Reward));
    EXPECT_EQ(data->SelfData().Coins - coins, std::stoi(view.RewardText->GetText()))
        << "what it shows is paid";
    EXPECT_EQ(Shown(view.SettlementRetry), !outcome.win) << outcome.what;
    EXPECT_EQ(Shown(view.SettlementSightWin), outcome.win);
    EXPECT_EQ(Shown(view.SettlementSightFailed), !outcome.win);
    EXPECT_EQ(Shown(view.SettlementNext), outcome.win && !lastLevel) << outcome.what;
    const std::string title =
        outcome.win ? (lastLevel ? "Congratulations!\nAll Mission Completed" : "Mission 1 Completed")
                    : "Mission 1 Failed";
    EXPECT_EQ(view.SettlementTitle->GetText(), title);
  }
  EXPECT_EQ(data->SelfData().MaxLevelCount, 1);
  ASSERT_FALSE(data->SelfData().LevelGradeList.empty());
  EXPECT_EQ(data->SelfData().LevelGradeList[0], 3) << "the best stars of the wins are kept";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The back key toggles on the settlement too: a resume shows the play HUD beside it, the next press
// pauses over it; the retry of a lost level goes to the main scene.
TEST(GameUIManager, SettlementBackKeyAndRetry) {
  HudRun run("hud_settlement_keys");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  GameManager::GetInstance()->isWin = false;
  hud.OnSettlementEnter();
  run.Frames(2);
  run.Key(Key::Escape);
  EXPECT_FALSE(hud.isPause);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(Shown(view.GameUIRoot));
  EXPECT_TRUE(Shown(view.SettlementUIRoot));
  run.Key(Key::Escape);
  EXPECT_TRUE(Shown(view.PauseUIRoot));
  EXPECT_TRUE(Shown(view.SettlementUIRoot));
  run.Key(Key::Escape);

  run.Tap(*view.SettlementRetry.Get());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(run.LastLevelState(), static_cast<int>(LevelStatus::LevelState_quit)) << "retry reports a quit";
  ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && run.State() == StateID::S_MainScene; }));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Next, after a won level that is not the last, chooses the following level and goes to the main
// scene without a further report: the win was reported when the settlement opened.
TEST(GameUIManager, SettlementNextChoosesTheFollowingLevel) {
  HudRun run("hud_settlement_next");
  ASSERT_TRUE(run.ReachLevel());
  GameDataManager* data = GameDataManager::GetInstance();
  ASSERT_GT(data->GetTotalLevelCount(), 1) << "the content has a level after the first";
  GameManager::GetInstance()->isWin = true;
  run.Hud().OnSettlementEnter();
  run.Frames(2);
  const size_t reports = run.Sent().size();
  run.Tap(*run.View().SettlementNext.Get());
  EXPECT_EQ(data->currChooseLevel, 2);
  EXPECT_EQ(run.Sent().size(), reports);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0; }));
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(GameUIManager, LevelCaptionByChapter) {
  const std::pair<int, const char*> table[] = {
      {1, "Level 1-1"},     {10, "Level 1-10"},  {11, "Level 2-1"},  {30, "Level 3-10"},  {31, "Level 4-1"},
      {45, "Level 4-15"},   {61, "Level 6-1"},   {80, "Level 6-20"}, {105, "Level 7-25"}, {150, "Level 8-45"},
      {285, "Level 11-45"}, {286, "Level 12-1"}, {346, "Level 13-1"}};
  for (const auto& [level, caption] : table) EXPECT_EQ(GameUIManager::LevelCaption(level), caption) << level;
}

}  // namespace
}  // namespace holdout::test

namespace holdout::test {
namespace {

// The beginner level ends on the tips panel alone; a tap on it ends the beginner level and goes to
// the main scene with level 1 and the first pistol chosen. Another special level opens nothing.
TEST(GameUIManager, BeginnerLevelEndsOnTheTipsPanel) {
  HudRun run("hud_tips");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  GameDataManager* data = GameDataManager::GetInstance();
  data->isChoosingSpecialLevel = true;
  data->currChooseLevel = 2;
  hud.OnSettlementEnter();
  run.Frames(2);
  EXPECT_FALSE(view.TipsUIRoot->ActiveSelf());
  EXPECT_FALSE(view.SettlementUIRoot->ActiveSelf());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);

  data->currChooseLevel = 1;
  hud.OnSettlementEnter();
  EXPECT_TRUE(view.TipsUIRoot->ActiveInHierarchy());
  EXPECT_EQ(view.TipsUITitle->GetText(), " ");
  EXPECT_FALSE(view.SettlementUIRoot->ActiveSelf());
  run.Tap(*view.TipsUIBG.Get());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(run.LastLevelState(), static_cast<int>(LevelStatus::LevelState_retry));
  EXPECT_FALSE(data->GetNeedStartBeignnerLevel());
  EXPECT_FALSE(data->isChoosingSpecialLevel);
  EXPECT_EQ(data->currChooseLevel, 1);
  EXPECT_EQ(data->SelfData().ChooseWeapon, 1);
  EXPECT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && run.State() == StateID::S_MainScene; }));
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout::test
