#include <gtest/gtest.h>

#include <cmath>

#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "framework/fsm_state.h"
#include "framework/global_manager.h"
#include "graphics/camera.h"
#include "menu_run.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "scene/time.h"
#include "world/prop_base.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"

namespace holdout {
namespace {

/// A returning player booted into the main scene, with an overlay of the tutorial made there.
class NoviceGuidanceTest : public testing::Test {
 protected:
  NoviceGuidanceTest() : run_("novice_guidance", R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": 2})") {
    EXPECT_TRUE(run_.RunUntil([] {
      const GameManager* game = GameManager::GetInstance();
      return game && game->readyToWork;
    }));
    guide_ = NoviceGuidanceManager::Instance();
    Node* node = run_.GetEngine().CreateNode("Overlay");
    node->AddComponent<RectTransform>();
    view_ = node->AddComponent<NoviceGuidanceView>();
    Node* hand = run_.GetEngine().CreateNode("Hand", node);
    hand->AddComponent<RectTransform>();
    hand->SetActive(false);
    view_->TouchImage = hand;
    overlay_ = node->AddComponent<NoviceGuidance>();
    run_.Frames(1);
  }
  ~NoviceGuidanceTest() override { Time::SetTimeScale(1); }

  support::MenuRun run_;
  NoviceGuidanceManager* guide_ = nullptr;
  NoviceGuidanceView* view_ = nullptr;
  NoviceGuidance* overlay_ = nullptr;
};

// Scene-trigger values choose the game-scene step, only in the next unbeaten level and with the
// tutorial offered; a tap ends the tap step at full speed.
TEST_F(NoviceGuidanceTest, SceneTriggerValuesStartTheirStep) {
  GameDataManager* data = GameDataManager::Instance();
  struct Case {
    int value;
    int level;
    bool offered;
    NoviceGuidanceState state;
  };
  const Case cases[] = {
      {2, 3, true, NoviceGuidanceState::FAST_SHOOT}, {9, 3, true, NoviceGuidanceState::FAST_SHOOT},
      {4, 3, true, NoviceGuidanceState::TAP_PROP},   {5, 3, true, NoviceGuidanceState::TAP_PROP2},
      {3, 3, true, NoviceGuidanceState::DONT_NEED},  {6, 3, true, NoviceGuidanceState::DONT_NEED},
      {8, 3, true, NoviceGuidanceState::DONT_NEED},  {10, 3, true, NoviceGuidanceState::DONT_NEED},
      {2, 2, true, NoviceGuidanceState::DONT_NEED},  {4, 3, false, NoviceGuidanceState::DONT_NEED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " level " << c.level);
    guide_->Reset();
    guide_->gameSenceBG = false;
    data->currChooseLevel = c.level;
    GlobalManager::Instance()->ShowNG = c.offered;
    guide_->CheckGameSceneNG(c.value, 2);
    EXPECT_EQ(guide_->GetCurrState(), c.state);
    EXPECT_EQ(guide_->gameSenceBG, c.state != NoviceGuidanceState::DONT_NEED);
  }
  GlobalManager::Instance()->ShowNG = true;
  // The slowed tap step would stop the game for good without a prop to tap: it waits for one.
  guide_->CheckGameSceneNG(4, 1);
  EXPECT_EQ(guide_->GetCurrState(), NoviceGuidanceState::DONT_NEED);
  run_.GetEngine().CreateNode("Barrel")->AddComponent<PropBase>()->_currHp = 1;
  guide_->CheckGameSceneNG(4, 1);
  EXPECT_EQ(guide_->GetCurrState(), NoviceGuidanceState::TAP_PROP);
  Time::SetTimeScale(0);
  guide_->TapPropEnd();
  EXPECT_EQ(guide_->GetCurrState(), NoviceGuidanceState::DONT_NEED);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The tap step's slow-down: half speed, decaying to about 0.038 over 15 s, then a stop about 16 s of
// real time after it began; the game's own slow motion ends the decay and keeps its time scale.
TEST_F(NoviceGuidanceTest, TheSlowDownDecaysToAStop) {
  overlay_->SetSlow(true, true, 0.5f, 15);
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  // Waits end on frames, so the stop comes a little after 16 s; the decay itself is exact.
  float last = 0;
  int frames = 0;
  for (; Time::TimeScale() > 0 && frames < 60 * 30; ++frames) {
    last = Time::TimeScale();
    run_.Frames(1);
  }
  // The 150th step and the stop come in one frame, so the last speed seen has had 149.
  EXPECT_NEAR(last, 0.5f * std::pow(0.983f, 149), 1e-5f);
  EXPECT_GE(frames, 60 * 16);
  EXPECT_LT(frames, 60 * 19);
  EXPECT_EQ(Time::TimeScale(), 0);

  Time::SetTimeScale(1);
  overlay_->SetSlow(true, true, 0.5f, 15);
  run_.Frames(60 * 3);
  const float during = Time::TimeScale();
  GameManager::GetInstance()->isSlowing = true;
  Time::SetTimeScale(0.3f);
  run_.Frames(60 * 20);
  GameManager::GetInstance()->isSlowing = false;
  EXPECT_LT(during, 0.5f);
  EXPECT_EQ(Time::TimeScale(), 0.3f);
}

// The tap steps point the hand at the level's tutorial markers, over where the camera shows them.
TEST_F(NoviceGuidanceTest, TheHandPointsAtTheTutorialMarkers) {
  Node* registry = run_.GetEngine().CreateNode(RoutePointManager::kObjectName);
  Node* marker = run_.GetEngine().CreateNode("Oil", registry);
  marker->SetPosition({4, -2, 0});
  marker->AddComponent<NGPoint>()->RoutePointID = 2;
  registry->AddComponent<RoutePointManager>();
  run_.Frames(1);
  EXPECT_TRUE(view_->TouchImage->ActiveSelf()) << "its set-up shows the hand";
  overlay_->SetcCurrState(NoviceGuidanceState::TAP_PROP);
  overlay_->SetPos(1);
  const Vec3 expected = Camera::Main()->WorldToScreenPoint(marker->Position());
  EXPECT_NEAR(view_->TouchImage->Position().x, expected.x, 0.01f);
  EXPECT_NEAR(view_->TouchImage->Position().y, expected.y, 0.01f);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
