#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/game_wave_slider_item.h"
#include "flow/hud/hud_run.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout::test {
namespace {

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

// Level 1 has three waves: the bar keeps its drawn cells, shows three segments and counts the
// level's enemies. Six waves halve the cells and the segments' art; more waves than segments, or none,
// change nothing they cannot reach.
TEST(GameUIManager, WaveBarFitsItsSegmentsToTheWaves) {
  HudRun run("hud_wave_cells");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  ASSERT_EQ(hud.totalWaveCount, 3);
  EXPECT_EQ(view.GameWaveSliderItemItems.size(), 12u) << "every segment of the content is active at set-up";
  EXPECT_FLOAT_EQ(view.GameWaveSliderGrip->CellSize().x, view.GameWaveSliderGripStartCellSizeX);
  for (size_t i = 0; i < view.GameWaveSliderItemItems.size(); ++i)
    EXPECT_EQ(view.GameWaveSliderItemItems[i]->GetNode().ActiveSelf(), i < 3) << "segment " << i;
  EXPECT_FLOAT_EQ(view.GameWaveSliderItemItems[0]->BG->LocalScale().x, 1);
  EXPECT_EQ(view.WaveTextSliderText->GetText(), "0/" + std::to_string(hud.totalEnemyCount));
  EXPECT_EQ(view.LevelTipsText->GetText(), "Level 1-1");

  hud.InitGameWaveSlider(6, 20);
  EXPECT_FLOAT_EQ(view.GameWaveSliderGrip->CellSize().x, view.GameWaveSliderGripStartCellSizeX / 2);
  EXPECT_FLOAT_EQ(view.GameWaveSliderItemItems[0]->BG->LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(view.GameWaveSliderItemItems[0]->Slider->LocalScale().x, 0.5f);
  EXPECT_EQ(view.WaveTextSliderText->GetText(), "0/20");

  // More waves than the bar has segments, or none at all, still play: what has no segment shows nothing.
  hud.totalWaveCount = 14;
  hud.InitGameWaveSlider(14, 30);
  hud.SetGameWaveSliderCombo(14);
  hud.SetGameWaveSliderUsed(1);
  hud.SetGameWaveSlider(1, 0.5f);
  EXPECT_FLOAT_EQ(view.GameWaveSliderImageTargetPer, 0.5f / 14);
  const float cell = view.GameWaveSliderGrip->CellSize().x;
  hud.totalWaveCount = 0;
  hud.InitGameWaveSlider(0, 0);
  hud.SetGameWaveSlider(1, 1);
  EXPECT_FLOAT_EQ(view.GameWaveSliderGrip->CellSize().x, cell);
  EXPECT_FLOAT_EQ(view.GameWaveSliderImageTargetPer, 0);
  run.Frames(2);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Half of the running group dead in wave 2 of 4 aims the fill at 0.375; it rises there from 0.25 at
// a tenth a second of game time with the marker alongside, and stands still while paused.
TEST(GameUIManager, WaveFillRisesTowardsItsTarget) {
  HudRun run("hud_wave_fill");
  ASSERT_TRUE(run.ReachLevel());
  GameManager::GetInstance()->readyToWork = false;  // the level's own time line would move the bar too
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  Image& fill = *view.GameWaveSliderImage;
  // The level's time line would aim the bar every frame; held, it leaves the bar to the test.
  GameManager::Instance()->readyToWork = false;
  hud.totalWaveCount = 4;
  hud.SetGameWaveSlider(2, 0.5f);
  EXPECT_FLOAT_EQ(view.GameWaveSliderImageTargetPer, 0.375f);
  fill.SetFillAmount(0.25f);
  run.Frames(60);
  EXPECT_NEAR(fill.FillAmount(), 0.25f + 0.1f, 1e-4f);
  const Vec3 from = view.GameWaveSliderFaillStartPoint->Position();
  const Vec3 to = view.GameWaveSliderFaillEndPoint->Position();
  EXPECT_NEAR(view.GameWaveSliderFaill->Position().x, from.x + (to.x - from.x) * fill.FillAmount(), 0.01f);
  run.Frames(20);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.375f);

  run.Key(Key::P);
  hud.SetGameWaveSlider(4, 0);
  run.Frames(30);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.375f) << "paused";
  run.Key(Key::P);
  run.Frames(2);
  EXPECT_GT(fill.FillAmount(), 0.375f);
  hud.SetGameWaveSlider(1, 1);
  run.Frames(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0) << "a fall is taken at once";
}

// The banners of the last wave, a joining wave, the win and the loss; a joining wave shares the
// segment of the wave before it, and a cleared wave raises its flag onto its mark.
TEST(GameUIManager, WaveBannersAndFlags) {
  HudRun run("hud_wave_banners");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  const auto banner = [&] { return Shown(view.WaveTips) ? view.WaveTipsText->GetText() : std::string(); };
  hud.NextWave(2);
  EXPECT_EQ(banner(), "");
  hud.NextWave(3);
  EXPECT_EQ(banner(), "The Last Wave");
  hud.SetGameWaveSliderCombo(1);
  EXPECT_EQ(banner(), "The Last Wave");
  std::vector<Ref<GameWaveSliderItem>>& items = view.GameWaveSliderItemItems;
  const Ref<GameWaveSliderItem> second = items[1];
  const Ref<GameWaveSliderItem> first = items[2];
  hud.SetGameWaveSliderCombo(2);
  EXPECT_EQ(banner(), "More Enemies Appeared");
  EXPECT_FALSE(second->GetNode().ActiveSelf());
  EXPECT_EQ(items[1], first);
  hud.GameWin();
  EXPECT_EQ(banner(), "Mission Complished");
  hud.GameLost();
  EXPECT_EQ(banner(), "Mission Failed");

  GameWaveSliderItem& last = *items[0];
  const float lowered = last.AreaLine->Position().y;
  hud.SetGameWaveSliderUsed(3);
  run.Frames(10);
  EXPECT_GT(last.AreaLine->Position().y, lowered);
  EXPECT_LT(last.AreaLine->Position().y, last.TargetPos->Position().y);
  run.Frames(25);
  EXPECT_EQ(last.AreaLine->Position(), last.TargetPos->Position());
  hud.SetGameWaveSliderUsed(9);  // beyond the bar: nothing to raise
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout::test
