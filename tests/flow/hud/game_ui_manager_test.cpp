#include <gtest/gtest.h>

#include "menus/novice_guidance_manager.h"

#include "data/replay_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/hud_run.h"
#include "graphics/camera.h"
#include "menus/novice_guidance.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout::test {
namespace {

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

// The pause button, the menu's resume and close buttons, Escape, P and the application going to the
// background all reach the pause and the way back; a resume always runs the game at full speed.
TEST(GameUIManager, PausesAndResumesByPressesAndKeys) {
  HudRun run("hud_pause");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  const auto expectPaused = [&](bool paused, const char* how) {
    EXPECT_EQ(hud.isPause, paused) << how;
    EXPECT_FLOAT_EQ(Time::TimeScale(), paused ? 0.0f : 1.0f) << how;
    EXPECT_EQ(Shown(view.PauseUIRoot), paused) << how;
    EXPECT_EQ(Shown(view.GameUIRoot), !paused) << how;
  };
  expectPaused(false, "at the start");

  run.Tap(*run.GetEngine().FindRoot("UIRoot")->FindDeep("BtnPause"));
  expectPaused(true, "pause button");
  run.Tap(*view.PauseResume.Get());
  expectPaused(false, "resume button");

  run.Key(Key::Escape);
  expectPaused(true, "Escape");
  run.Key(Key::P);
  expectPaused(false, "P");

  Time::SetTimeScale(0.5f);  // as a tutorial step slows the game
  run.Key(Key::Escape);
  run.Tap(*view.PauseClose.Get());
  expectPaused(false, "close button");

  run.GetEngine().SetApplicationPaused(true);
  run.Frames(1);
  expectPaused(true, "sent to the background");
  run.GetEngine().SetApplicationPaused(false);
  run.Frames(5);
  expectPaused(true, "back from the background");
  run.Key(Key::P);

  // The swap button is bound in content and the reload button wired by name; both reach the HUD
  // even before a gunner has registered.
  run.Tap(*view.GameUIRoot->FindDeep("BtnSwap"));
  run.Tap(*view.GameUIRoot->FindDeep("BtnReload"));
  expectPaused(false, "after swap and reload");
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Home leaves for the main scene and retry plays the level again under a new HUD, the old one gone;
// both run the game at full speed again.
TEST(GameUIManager, HomeAndRetryLeaveTheLevel) {
  HudRun run("hud_leave");
  ASSERT_TRUE(run.ReachLevel());
  for (int round = 0; round < 3; ++round) {
    const Ref<GameUIManager> before(&run.Hud());
    run.Key(Key::Escape);
    run.Tap(*run.View().PauseRetry.Get());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(run.State(), StateID::S_LoadingScene);
    EXPECT_FALSE(ReplayManager::GetInstance()->IsStartPlay()) << "a fresh recording";
    EXPECT_EQ(run.LastLevelState(), static_cast<int>(LevelStatus::LevelState_retry));
    ASSERT_TRUE(run.ReachLevel());
    EXPECT_FALSE(before) << "the old HUD went with its scene";
  }
  int huds = 0;
  for (Component* component : run.GetEngine().LiveComponents())
    if (dynamic_cast<GameUIManager*>(component) || dynamic_cast<GameSceneUIView*>(component)) ++huds;
  EXPECT_EQ(huds, 2) << "one HUD and its view";

  run.Key(Key::P);
  run.Tap(*run.View().PauseHome.Get());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(run.LastLevelState(), static_cast<int>(LevelStatus::LevelState_quit));
  ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && run.State() == StateID::S_MainScene; }));
  EXPECT_EQ(GameUIManager::Instance(), nullptr);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The camera shows the level's distance at 16:9 and wider, and the same width on a narrower screen.
TEST(GameUIManager, CameraKeepsTheWidthOfASixteenByNineScreen) {
  struct Screen {
    int width, height;
    float size;
  };
  for (const Screen screen :
       {Screen{1920, 1080, 10}, Screen{1440, 1080, 10 * (1.7777778f / (1440.0f / 1080))},
        Screen{2520, 1080, 10}}) {
    HudRun run("hud_camera", screen.width, screen.height);
    ASSERT_TRUE(run.ReachLevel());
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), screen.size) << screen.width << "x" << screen.height;
  }
}

// The damage readout keeps the last ten values; the head-shot effect pops over the head and goes;
// other effect names are reported, "Damage" is not.
TEST(GameUIManager, ShowsDamageAndHeadShots) {
  HudRun run("hud_effects");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  hud.SetHitDamage(12.5f);
  hud.SetHitDamage(30);
  EXPECT_EQ(view.HitDamageText->GetText(), "12.5  30");
  for (int i = 0; i < 9; ++i) hud.SetHitDamage(1);
  EXPECT_EQ(view.DamageQueue->size(), 10u);
  EXPECT_EQ(view.HitDamageText->GetText(), "30  1  1  1  1  1  1  1  1  1");

  Node* head = run.GetEngine().CreateNode("Head");
  head->SetPosition({0, 0, 0});
  const int before = view.Particles->ChildCount();
  hud.PlayParticle("HeadShoot", head, 0, 0, false);
  ASSERT_EQ(view.Particles->ChildCount(), before + 1);
  Node* effect = view.Particles->Child(before);
  EXPECT_TRUE(effect->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(effect->LocalScale().x, 0.7f);
  // The level's origin lies at the middle of the screen.
  EXPECT_NEAR(effect->Position().x, 640, 1);
  EXPECT_NEAR(effect->Position().y, 360, 1);
  run.Frames(160);
  EXPECT_EQ(view.Particles->ChildCount(), before);

  hud.PlayParticle("Damage", head, 1, 20, false);
  hud.PlayParticle("Smoke", head, 1, 20, false);
  EXPECT_EQ(run.Logged("cant find particle Damage"), 0);
  EXPECT_EQ(run.Logged("cant find particle Smoke"), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The boss banner shows the boss's picture, keeps the boss waiting while it is up, and its clip's end
// takes it away.
TEST(GameUIManager, BossWarningHoldsTheBossUntilItsClipEnds) {
  HudRun run("hud_boss");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  EXPECT_TRUE(hud.BossWarningCheck());
  hud.ShowBossWarning(EnemyType::TITAN_BOSS_ZOMBIE);
  EXPECT_FALSE(hud.BossWarningCheck());
  EXPECT_EQ(view.BossWarningImage->GetSprite(), view.BossWarningImages[1]);
  run.Frames(60);
  EXPECT_FALSE(hud.BossWarningCheck());
  ASSERT_TRUE(run.RunUntil([&] { return hud.BossWarningCheck(); }, 240));
  EXPECT_EQ(Log::FaultCount(), 0) << "the clip's events found their listener";
}

TEST(GameSceneUIView, BossPictureByKind) {
  const std::pair<EnemyType, int> table[] = {
      {EnemyType::TITAN_BOSS_ZOMBIE, 1},       {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE, 2},
      {EnemyType::SPERRY_BALL_TURRET_BOSS, 3}, {EnemyType::BLURMAN_BOSS, 4},
      {EnemyType::NAZI_TITAN_ZOMBIE_STEP1, 5}, {EnemyType::NAZI_TITAN_ZOMBIE_TIMELIMIT, 5},
      {EnemyType::NAZI_TITAN_ZOMBIE_STEP2, 5}, {EnemyType::BLURMAN_BOSS_LEVEL2, 0},
      {EnemyType::NORMAL_WOMAN_ZOMBIE, 0}};
  for (const auto& [type, entry] : table)
    EXPECT_EQ(GameSceneUIView::BossSpriteIndex(type), entry) << static_cast<int>(type);
}

// A tap-a-prop step with marker 1 shows the hand and slows the game; the counted tap ends it at full
// speed. A step for a marker without a prop shows nothing.
TEST(GameUIManager, TutorialTapStepEndsOnTheTap) {
  HudRun run("hud_tutorial");
  ASSERT_TRUE(run.ReachLevel());
  GameUIManager& hud = run.Hud();
  GameSceneUIView& view = run.View();
  hud.ShowNoviceGuidance(NoviceGuidanceState::TAP_PROP, 7);
  EXPECT_FALSE(hud.isNGStart);
  EXPECT_EQ(hud.tapPropNGStartStep, 0);

  // The tutorial runs this step on the HUD's overlay, as a scene trigger would have it.
  NoviceGuidanceManager::Instance()->gameSenceBG = true;
  hud.ShowNoviceGuidance(NoviceGuidanceState::TAP_PROP, 1);
  EXPECT_TRUE(hud.isNGStart);
  EXPECT_TRUE(Shown(view.TapPropNG));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_EQ(view.NoviceGuidanceMenu->currState, NoviceGuidanceState::TAP_PROP);
  run.Frames(30);
  EXPECT_TRUE(hud.isNGStart) << "no tap yet";
  hud.TapPropCountAdd();
  run.Frames(1);
  EXPECT_FALSE(hud.isNGStart);
  EXPECT_FALSE(Shown(view.NoviceGuidanceMenuUIRoot));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

  hud.ShowNoviceGuidance(NoviceGuidanceState::FAST_SHOOT, 0);
  EXPECT_TRUE(Shown(view.FastTouchNG));
  hud.HideNoviceGuidance();
  EXPECT_FALSE(Shown(view.FastTouchNG));
}

}  // namespace
}  // namespace holdout::test
