#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "menus/main_menu.h"
#include "menus/menu_run.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "menus/quit_confirm_menu.h"
#include "menus/shop_menu.h"
#include "menus/test_tool_menu.h"
#include "menus/ugui_press_event_trigger.h"
#include "menus/ui_manager.h"
#include "scene/clock.h"
#include "scene/time.h"

namespace holdout {
namespace {

bool Shown(const Component* screen) { return screen && screen->GetNode().ActiveInHierarchy(); }
bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

/// A player who does anything at all: touches and drags anywhere, holds, presses the buttons on show,
/// hits the back key and sends the game to the background, on frames of uneven length with now and
/// then a stall of seconds. The quit dialog's confirmation is the one press it leaves alone.
class RandomPlayer {
 public:
  RandomPlayer(support::MenuRun& run, uint32_t seed)
      : run_(run), dice_(seed), clock_(dynamic_cast<SimulatedClock&>(run.GetEngine().Clock())) {}

  /// One thing done, over a few frames.
  void Act() {
    if (QuitDialogUp()) {
      Key(pick(2) ? Key::Escape : Key::P);
      return;
    }
    const Vec2 screen = Display::ScreenSize();
    const Vec2 anywhere{Uniform(0, screen.x), Uniform(0, screen.y)};
    switch (pick(10)) {
      case 0:
        Key(pick(2) ? Key::Escape : Key::P);
        break;
      case 1:
        run_.GetEngine().SetApplicationPaused(true);
        Frames(1 + pick(5));
        run_.GetEngine().SetApplicationPaused(false);
        Frames(1);
        break;
      case 2:
      case 3: {
        const float reach = Uniform(-400, 400);
        run_.Press(anywhere);
        Frames(1);
        for (int step = 1; step <= 6; ++step) {
          run_.MoveTo(anywhere + Vec2(reach * step / 6, Uniform(-20, 20)));
          Frames(1);
        }
        run_.Release();
        Frames(1 + pick(10));
        break;
      }
      case 4:
      case 5:
      case 6:
        if (const Node* button = AButton()) {
          Tap(support::MenuRun::Centre(*button), 1 + pick(3));
          break;
        }
        [[fallthrough]];
      default:
        // A tap, or a finger held down a while: in a level that is the gunner's fire.
        Tap(anywhere, pick(4) ? 1 + pick(3) : 30 + pick(120));
        break;
    }
  }

  /// Lifts the finger, closes what is paused and lets the level run to its end, tapping only where
  /// the tutorial's hand asks and then the settlement's way back. False when it never ended.
  bool LetTheLevelEnd() {
    run_.Release();
    Frames(1);
    for (int frame = 0; frame < 60 * 600; ++frame) {
      if (run_.SceneIndex() != 2) return true;
      GameUIManager* hud = GameUIManager::Instance();
      if (!hud) {
        Frames(1);
        continue;
      }
      if (hud->isPause) {
        Key(Key::Escape);
        continue;
      }
      if (Shown(hud->View->SettlementBack) && Time::TimeScale() > 0) {
        Tap(support::MenuRun::Centre(*hud->View->SettlementBack), 1);
        Frames(30);
        continue;
      }
      const NoviceGuidanceState step = NoviceGuidanceManager::Instance()->GetCurrState();
      if (step == NoviceGuidanceState::TAP_PROP || step == NoviceGuidanceState::TAP_PROP2) {
        Tap(support::MenuRun::Centre(*hud->View->NoviceGuidanceMenu->view->TouchImage), 1);
        continue;
      }
      Frames(1);
    }
    return run_.SceneIndex() != 2;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

 private:
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice_); }

  // Most frames last a 60th of a second; some a little longer; a few are stalls of seconds.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const int roll = pick(100);
      if (roll < 2)
        clock_.Advance(Uniform(1, 5));
      else if (roll < 30)
        clock_.Advance(Uniform(0, 0.08f));
      run_.Frames(1);
    }
  }
  void Tap(Vec2 at, int held) {
    run_.Press(at);
    Frames(held);
    run_.Release();
    Frames(1 + pick(8));
  }
  void Key(holdout::Key key) {
    run_.GetInput().Push(InputEvent::KeyDown(key));
    Frames(1);
    run_.GetInput().Push(InputEvent::KeyUp(key));
    Frames(1);
  }

  bool QuitDialogUp() const {
    const UIManager* ui = run_.SceneIndex() == 0 ? UIManager::Instance() : nullptr;
    return ui && Shown(ui->QuitConfirmMenu.Get());
  }
  // A button that can be pressed now, other than the one that quits.
  const Node* AButton() {
    std::vector<UGUIPressEventTrigger*> all;
    for (Node* root : run_.GetEngine().ActiveScene().Roots()) root->GetComponentsInChildren(all);
    std::vector<const Node*> live;
    for (const UGUIPressEventTrigger* press : all)
      if (press->GetNode().ActiveInHierarchy() && press->GetNode().GetComponent<RectTransform>())
        live.push_back(&press->GetNode());
    return live.empty() ? nullptr : live[pick(static_cast<int>(live.size()))];
  }

  support::MenuRun& run_;
  std::mt19937 dice_;
  SimulatedClock& clock_;
};

// The main scene shows the screen it says, and that screen has a way on; the boot screen stays only
// while a first start goes on into level 1.
void ExpectAWayOut(support::MenuRun& run, int round) {
  const UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  const UIIndex index = ui->CurrIndex();
  const bool booting = run.State() != StateID::S_MainScene;
  const bool shown = (index == UIIndex::ResourceLoadingMenu && booting) ||
                     (index == UIIndex::MainMenu && Shown(ui->MainMenu.Get())) ||
                     (index == UIIndex::ShopMenu && Shown(ui->ShopMenu.Get())) ||
                     (index == UIIndex::TestMenu && Shown(ui->TestMenu.Get())) ||
                     (index == UIIndex::QuitConfirmMenu && Shown(ui->QuitConfirmMenu.Get()));
  ASSERT_TRUE(shown) << "round " << round << " screen " << static_cast<int>(index);
}

class RandomInput : public testing::TestWithParam<int> {};

// From a first start on: whatever the player does, in the menus and in the levels, no fault is
// counted, the balance never goes below 0, the main scene keeps a way out, and each level entered
// still ends once the meddling stops.
TEST_P(RandomInput, BreaksNothing) {
  const int seed = GetParam();
  support::MenuRun run("random_input_" + std::to_string(seed));
  RandomPlayer player(run, static_cast<uint32_t>(seed));
  int levels = 0;
  int inLevel = 0;
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
    // The loading scene takes no input.
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() != 1; }, 1200));
    if (run.SceneIndex() != 2) inLevel = 0;
    if (run.SceneIndex() == 2 && inLevel++ == 0) ++levels;
    if (inLevel > 40 + player.pick(40)) {
      inLevel = 0;
      ASSERT_TRUE(player.LetTheLevelEnd()) << "a level that does not end";
      ASSERT_EQ(Log::FaultCount(), 0) << (run.Errors().empty() ? "" : run.Errors()[0]);
      continue;
    }
    player.Act();
    ASSERT_FALSE(run.GetEngine().QuitRequested());
    ASSERT_EQ(Log::FaultCount(), 0) << (run.Errors().empty() ? "" : run.Errors()[0]);
    const GameManager* game = GameManager::GetInstance();
    if (!game || !game->readyToWork) continue;
    ASSERT_GE(GameDataManager::Instance()->GetCoins(), 0);
    if (run.SceneIndex() == 0) {
      // A main scene just entered shows its first screen at its first frame step.
      run.RunUntil([] { return UIManager::Instance()->CurrIndex() != UIIndex{0}; }, 3);
      ExpectAWayOut(run, round);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(levels, 1) << "the player reached the levels";
}

// A few seeds in every run; HOLDOUT_RANDOM_SEEDS=N plays N.
int SeedCount() {
  const char* count = std::getenv("HOLDOUT_RANDOM_SEEDS");
  return count ? std::max(1, std::atoi(count)) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1, SeedCount() + 1));

}  // namespace
}  // namespace holdout
