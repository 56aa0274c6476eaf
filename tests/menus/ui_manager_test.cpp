#include <gtest/gtest.h>

#include <string>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "framework/fsm_state.h"
#include "menu_run.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance_manager.h"
#include "menus/quit_confirm_menu.h"
#include "menus/resource_loading.h"
#include "menus/shop_menu.h"
#include "menus/ui_manager.h"
#include "menus/user_info_menu.h"
#include "ui/text.h"

namespace holdout {
namespace {

constexpr const char* kReturning =
    R"({"NeedStartBeginnerLevel": false, "Coins": 1250, "WeaponList": [{"WeaponID": 1, "LevelList": [0, 0, 0, 0]}]})";

/// The interface clicks sounding at the "Global" object.
int ClicksPlaying() {
  int clicks = 0;
  for (const Node* child : Engine::Get().FindRoot("Global")->Children()) {
    const auto* source = child->GetComponent<AudioSource>();
    if (source && source->IsPlaying() && source->Clip()->Name().find("ui_click") != std::string::npos)
      ++clicks;
  }
  return clicks;
}

bool Shown(const Component* screen) { return screen && screen->GetNode().ActiveInHierarchy(); }

/// A returning player's main scene, booted until the title shows.
class UIManagerTest : public testing::Test {
 protected:
  UIManagerTest() : run_("ui_manager", kReturning) {
    EXPECT_TRUE(run_.RunUntil([&] { return run_.State() == StateID::S_MainScene; }));
    run_.Frames(1);
    ui_ = UIManager::Instance();
  }

  support::MenuRun run_;
  UIManager* ui_ = nullptr;
};

// The switcher finds every screen of the scene below it; all start hidden, the boot screen shows
// alone while the game starts, then the title alone.
TEST_F(UIManagerTest, TheBootScreenGivesWayToTheTitle) {
  ASSERT_NE(ui_, nullptr);
  for (const Component* screen : std::initializer_list<const Component*>{
           ui_->MainMenu.Get(), ui_->ShopMenu.Get(), ui_->UserInfoMenu.Get(), ui_->ResourceLoadingMenu.Get(),
           ui_->QuitConfirmMenu.Get()})
    EXPECT_NE(screen, nullptr);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::MainMenu);
  EXPECT_EQ(ui_->PrevIndex(), UIIndex::ResourceLoadingMenu);
  EXPECT_TRUE(Shown(ui_->MainMenu.Get()));
  EXPECT_FALSE(Shown(ui_->ResourceLoadingMenu.Get()));
  EXPECT_FALSE(Shown(ui_->ShopMenu.Get()));
  EXPECT_FALSE(Shown(ui_->QuitConfirmMenu.Get()));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The back key on the title opens the quit dialog over it, and again closes it; from the shop it
// goes back to the title, except while the tutorial asks for a gun to be bought.
TEST_F(UIManagerTest, TheBackKeyFollowsTheScreenShown) {
  run_.Key(Key::Escape);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::QuitConfirmMenu);
  EXPECT_TRUE(Shown(ui_->QuitConfirmMenu.Get()));
  EXPECT_TRUE(Shown(ui_->MainMenu.Get())) << "the title stays under the dialog";
  run_.Key(Key::P);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::MainMenu);
  EXPECT_FALSE(Shown(ui_->QuitConfirmMenu.Get()));
  EXPECT_TRUE(Shown(ui_->MainMenu.Get()));

  ui_->ChangeUI(UIIndex::ShopMenu, true);
  NoviceGuidanceManager::Instance()->currNoviceGuidanceState = NoviceGuidanceState::BUY_GUN;
  run_.Key(Key::Escape);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::ShopMenu);
  NoviceGuidanceManager::Instance()->currNoviceGuidanceState = NoviceGuidanceState::DONT_NEED;
  run_.Key(Key::Escape);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::MainMenu);
  EXPECT_TRUE(Shown(ui_->MainMenu.Get()));
  EXPECT_FALSE(Shown(ui_->ShopMenu.Get()));

  ui_->ChangeUI(UIIndex::ResourceLoadingMenu, true);
  run_.Key(Key::Escape);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::ResourceLoadingMenu);
  EXPECT_TRUE(Shown(ui_->ResourceLoadingMenu.Get()));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A number that names no screen becomes current and shows nothing; closing the dialog only acts while
// it is the current screen.
TEST_F(UIManagerTest, AnUnknownScreenShowsNothing) {
  ui_->ChangeUI(static_cast<UIIndex>(9), true);
  EXPECT_EQ(static_cast<int>(ui_->CurrIndex()), 9);
  EXPECT_FALSE(Shown(ui_->MainMenu.Get()));
  ui_->BackFromQuitConfirmMenu();
  EXPECT_EQ(static_cast<int>(ui_->CurrIndex()), 9);
  run_.Key(Key::Escape);
  EXPECT_EQ(static_cast<int>(ui_->CurrIndex()), 9);
}

// Real taps, each with its click: the title's start opens the shop with the coins; the dialog's stay
// button returns to the title and its quit button ends the program.
TEST_F(UIManagerTest, TheTitleShopAndDialogAnswerTaps) {
  EXPECT_EQ(ClicksPlaying(), 0);
  run_.Tap(*ui_->MainMenu->view->Mid_StartMissionsButton);
  EXPECT_EQ(ClicksPlaying(), 1);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::ShopMenu);
  EXPECT_TRUE(Shown(ui_->ShopMenu.Get()));
  EXPECT_TRUE(Shown(ui_->UserInfoMenu.Get()));
  EXPECT_FALSE(Shown(ui_->MainMenu.Get()));
  EXPECT_EQ(ui_->UserInfoMenu->view->GlodCountText->GetText(), "1250");
  EXPECT_EQ(ui_->ShopMenu->view->LevelCountText->GetText(), "1");

  run_.Tap(*ui_->ShopMenu->view->BackButton);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::MainMenu);
  run_.Key(Key::Escape);
  run_.Tap(*ui_->QuitConfirmMenu->view->CancleButton);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::MainMenu);
  EXPECT_FALSE(Shown(ui_->QuitConfirmMenu.Get()));
  EXPECT_FALSE(run_.GetEngine().QuitRequested());

  run_.Key(Key::Escape);
  run_.Tap(*ui_->QuitConfirmMenu->view->ConfirmButton);
  EXPECT_TRUE(run_.GetEngine().QuitRequested());
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The shop's start button plays the next level; back from it the main scene opens on the shop.
TEST_F(UIManagerTest, BackFromALevelTheShopOpens) {
  ui_->ChangeUI(UIIndex::ShopMenu, true);
  run_.Frames(1);
  run_.Tap(*ui_->ShopMenu->view->MapButton);
  ASSERT_TRUE(run_.RunUntil([&] { return run_.SceneIndex() == 2; }));
  ASSERT_TRUE(run_.RunUntil([] { return GameSceneManager::Instance() != nullptr; }));
  GameManager::GetInstance()->ChangeScene(SceneIndex::MainScene);
  ASSERT_TRUE(run_.RunUntil([&] { return run_.SceneIndex() == 0; }));
  run_.Frames(2);
  UIManager* again = UIManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CurrIndex(), UIIndex::ShopMenu);
  EXPECT_TRUE(Shown(again->ShopMenu.Get()));
  EXPECT_TRUE(Shown(again->UserInfoMenu.Get()));
  EXPECT_FALSE(Shown(again->MainMenu.Get()));
  EXPECT_FALSE(Shown(again->ResourceLoadingMenu.Get()));
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
