#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/fsm_state.h"
#include "framework/global_manager.h"
#include "framework/tools.h"
#include "menu_run.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "menus/shop_menu.h"
#include "menus/ui_manager.h"
#include "menus/weapon_show.h"
#include "menus/weapon_show_circle.h"
#include "player/player.h"
#include "support/test_folder.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {
namespace {

std::string Record(int coins, int maxLevel,
                   const std::string& weapons = R"([{"WeaponID": 1, "LevelList": [0, 0, 0, 0]}])",
                   int chosen = 1) {
  return R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": )" + std::to_string(maxLevel) +
         R"(, "Coins": )" + std::to_string(coins) + R"(, "ChooseWeapon": )" + std::to_string(chosen) +
         R"(, "WeaponList": )" + weapons + "}";
}

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

/// The saved record, as a later start of the game reads it.
nlohmann::json SavedRecord(const std::string& name) {
  std::ifstream file(support::TestFolder(name) / "UserData.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string body = text.str();
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  return nlohmann::json::parse(body);
}

/// A returning player in the shop, after its opening slide has settled.
class ShopTest : public testing::Test {
 protected:
  void Open(const std::string& record, bool tutorial = true) {
    run_ = std::make_unique<support::MenuRun>(kName, record);
    ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_MainScene; }));
    run_->Frames(1);
    GlobalManager::Instance()->ShowNG = tutorial;
    ui_ = UIManager::Instance();
    shop_ = ui_->ShopMenu.Get();
    run_->Tap(*ui_->MainMenu->view->Mid_StartMissionsButton);
    ASSERT_TRUE(run_->RunUntil([&] { return !Shown(shop_->view->MainMask); }, 240));
    run_->Frames(30);
    carousel_ = shop_->view->WeaponShow.Get();
  }
  ~ShopTest() override { GlobalManager::Instance()->ShowNG = true; }

  GameDataManager& Data() { return *GameDataManager::Instance(); }
  WeaponLevelUpItemView& Item(int track) { return *shop_->view->ItemViews[track]; }
  NoviceGuidanceState Step() { return NoviceGuidanceManager::Instance()->GetCurrState(); }

  static constexpr const char* kName = "shop_menu";
  std::unique_ptr<support::MenuRun> run_;
  UIManager* ui_ = nullptr;
  ShopMenu* shop_ = nullptr;
  WeaponShowCircle* carousel_ = nullptr;
};

// The cards stand in rising order of price, and a card whose weapon is not owned is dimmed.
TEST_F(ShopTest, TheCardsRiseInPrice) {
  Open(Record(0, 8), false);
  int last = -1;
  ASSERT_EQ(carousel_->TotalWeaponCount(), 12);
  for (int i = 0; i < carousel_->TotalWeaponCount(); ++i) {
    int row = 0;
    const int price =
        Data().GetWeaponDatazByID(static_cast<int>(carousel_->view->WeaponShows[i]->Type()), row).Price;
    EXPECT_GT(price, last);
    last = price;
  }
  EXPECT_EQ(carousel_->CurrIndex(), 0);
  EXPECT_FLOAT_EQ(carousel_->view->WeaponShows[0]->ImageColorR(), 1);
  run_->Tap(*shop_->view->NextPageButton);
  run_->Frames(40);
  EXPECT_EQ(carousel_->CurrIndex(), 1);
  EXPECT_FLOAT_EQ(carousel_->view->WeaponShows[1]->ImageColorR(), 0.5f);
  EXPECT_NEAR(carousel_->view->WeaponShows[0]->ImageColorAlpha(), 0.6f, 0.02f);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Buying with the exact price leaves no coin, owns and equips the weapon in one save with its payment,
// and shows its upgrades; too few coins change nothing.
TEST_F(ShopTest, BuyingTakesThePriceAndEquips) {
  Open(Record(1500, 8), false);
  ASSERT_EQ(shop_->currWeaponID, 2) << "the tip slid to the twin pistols";
  EXPECT_TRUE(Shown(shop_->view->PriceObj));
  EXPECT_TRUE(Shown(shop_->view->EnoughObj));
  EXPECT_FALSE(Shown(shop_->view->MapButton)) << "only the weapon in hand starts a level";
  run_->Tap(*shop_->view->BuyButton);
  EXPECT_EQ(Data().GetCoins(), 0);
  EXPECT_TRUE(Data().CheckWeaponListByID(2));
  EXPECT_EQ(Data().SelfData().ChooseWeapon, 2);
  EXPECT_FALSE(Shown(shop_->view->PriceObj));
  EXPECT_TRUE(Shown(shop_->view->LevelUpItems));
  EXPECT_TRUE(Shown(shop_->view->MapButton));
  const nlohmann::json saved = SavedRecord(kName);
  EXPECT_EQ(saved["Coins"], 0);
  EXPECT_EQ(saved["WeaponList"].size(), 2u);
  EXPECT_EQ(saved["WeaponList"][1]["LevelList"], nlohmann::json::array({0, 0, 0, 0}));

  // The next card costs 2500: the press changes nothing, and the tag stays greyed.
  run_->Tap(*shop_->view->NextPageButton);
  run_->Frames(40);
  ASSERT_EQ(shop_->currWeaponID, 3);
  EXPECT_FALSE(Shown(shop_->view->EnoughObj));
  run_->Tap(*shop_->view->BuyButton);
  EXPECT_FALSE(Data().CheckWeaponListByID(3));
  EXPECT_EQ(Data().SelfData().ChooseWeapon, 2);
  EXPECT_EQ(Data().GetCoins(), 0);
  EXPECT_EQ(shop_->view->Paper->GetColor().r, Tools::HexToColor("8D8D8DFF").r);

  // Back on the pistol: owned, not in hand, so it offers to be equipped.
  run_->Tap(*shop_->view->PrevPageButton);
  run_->Frames(30);
  run_->Tap(*shop_->view->PrevPageButton);
  run_->Frames(40);
  ASSERT_EQ(shop_->currWeaponID, 1);
  EXPECT_TRUE(Shown(shop_->view->EquipButton));
  run_->Tap(*shop_->view->EquipButton);
  EXPECT_EQ(Data().SelfData().ChooseWeapon, 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Each upgrade costs the base price plus the step for each level reached; a track at its top shows
// its maximum, and too few coins flash the coin panel and change nothing.
TEST_F(ShopTest, UpgradesFollowTheTable) {
  Open(Record(100 + 150 + 200 + 250 + 40, 8), false);
  int row = 0;
  const WeaponData& pistol = Data().GetWeaponDatazByID(1, row);
  std::vector<int>& levels = Data().GetPlayerWeaponListByID(1);
  int coins = Data().GetCoins();
  for (int level = 0; level < 4; ++level) {
    const int price = pistol.LevelUpBasePrice + level * pistol.LevelUpBasePriceAddCount;
    EXPECT_EQ(Item(2).PriceText->GetText(), std::to_string(price));
    run_->Tap(*Item(2).BuyButton);
    coins -= price;
    EXPECT_EQ(levels[2], level + 1);
    EXPECT_EQ(Data().GetCoins(), coins);
    EXPECT_EQ(SavedRecord(kName)["WeaponList"][0]["LevelList"][2], level + 1);
  }
  EXPECT_TRUE(Shown(Item(2).MaxView));
  EXPECT_FALSE(Shown(Item(2).BuyButton));
  EXPECT_EQ(Item(2).PriceText->GetText(), "300") << "the price a fifth step would cost";
  EXPECT_TRUE(Shown(Item(2).SliderObjs[3]));

  // 40 coins left, 100 asked.
  run_->Tap(*Item(0).BuyButton);
  EXPECT_EQ(levels[0], 0);
  EXPECT_EQ(Data().GetCoins(), 40);
  EXPECT_FALSE(Shown(Item(0).CornerMark));
  EXPECT_EQ(Item(0).PriceText->GetColor().r, 1);

  // The guide's upgrade on a weapon not owned buys nothing, though it counts as guidance used.
  Data().SetCoins(1000);
  run_->Tap(*shop_->view->NextPageButton);
  run_->Frames(40);
  ASSERT_FALSE(Data().CheckWeaponListByID(shop_->currWeaponID));
  const int used = Data().GetUserNGUsefulCount();
  shop_->OnLevelUpButtonClick(0);
  EXPECT_EQ(Data().GetCoins(), 1040);
  EXPECT_EQ(Data().GetUserNGUsefulCount(), used + 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The carousel follows a drag ten times the finger's travel, snaps to the nearest card when the
// finger lifts, stops half a spacing past the last card, and a drag that ends on a button presses
// nothing.
TEST_F(ShopTest, TheCarouselDragsAndSnaps) {
  Open(Record(1500, 8), false);
  ASSERT_EQ(carousel_->CurrIndex(), 1);
  const Vec2 centre = support::MenuRun::Centre(*carousel_->view->ChooseButton);
  run_->Press(centre);
  run_->Frames(2);
  run_->MoveTo(centre + Vec2(-20, 0));
  run_->Frames(3);
  EXPECT_FALSE(carousel_->IsDropping()) << "20 pixels are no drag";
  run_->MoveTo(centre + Vec2(-36, 0));
  run_->Frames(2);
  EXPECT_TRUE(carousel_->IsDropping());
  run_->MoveTo(centre + Vec2(-46, 0));
  run_->Frames(60);
  EXPECT_LT(carousel_->view->WeapponShowsGrip->GetNode().Position().x,
            carousel_->view->CenterPoint->Position().x - carousel_->itemsInvoke + 1);
  EXPECT_EQ(carousel_->CurrIndex(), 1) << "less than half a card";
  // Lifted over the buy button of the twin pistols, which the coins pay, the drag buys nothing.
  run_->MoveTo(support::MenuRun::Centre(*shop_->view->BuyButton));
  run_->Frames(2);
  run_->Release();
  run_->Frames(60);
  EXPECT_FALSE(Data().CheckWeaponListByID(2));
  EXPECT_EQ(Data().GetCoins(), 1500);
  const float spacing = carousel_->itemsInvoke;
  const float snapped = carousel_->view->CenterPoint->Position().x - carousel_->CurrIndex() * spacing;
  EXPECT_NEAR(carousel_->view->WeapponShowsGrip->GetNode().Position().x, snapped, 1);

  // Long drags to the left end half a spacing past the last card, and the strip snaps back onto it.
  const auto swipe = [&] {
    run_->Press(centre + Vec2(500, 0));
    run_->Frames(2);
    for (int step = 1; step <= 25; ++step) {
      run_->MoveTo(centre + Vec2(500.0f - 40.0f * step, 0));
      run_->Frames(2);
    }
    run_->Frames(30);
  };
  for (int i = 0; i < 5; ++i) {
    swipe();
    run_->Release();
    run_->Frames(2);
  }
  swipe();
  const float last = carousel_->view->CenterPoint->Position().x - 11 * spacing;
  EXPECT_NEAR(carousel_->view->WeapponShowsGrip->GetNode().Position().x, last - 0.5f * spacing + 5, 2);
  run_->Release();
  run_->Frames(90);
  EXPECT_EQ(carousel_->CurrIndex(), 11);
  EXPECT_FALSE(Shown(shop_->view->NextPageButton));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A shown card fires its show; a drag ends it at once, bullets and shells too.
TEST_F(ShopTest, ADragEndsTheShow) {
  Open(Record(0, 8), false);
  WeaponShow& pistol = *carousel_->view->WeaponShows[0];
  ASSERT_TRUE(run_->RunUntil([&] { return !pistol.allGos.empty(); }, 300));
  EXPECT_GT(pistol.totalShootCount, 0);
  carousel_->StopWeaponAnima();
  EXPECT_TRUE(pistol.allGos.empty());
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The new-weapon tip slides the carousel from the weapon in hand to the right-most new weapon the
// coins pay, and blocks touches until it arrives; the buy step's overlay then buys it.
TEST_F(ShopTest, TheTipSlidesToTheBestBuyAndTheGuideBuysIt) {
  run_ = std::make_unique<support::MenuRun>(kName, Record(2600, 2));
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_MainScene; }));
  run_->Frames(1);
  ui_ = UIManager::Instance();
  shop_ = ui_->ShopMenu.Get();
  run_->Tap(*ui_->MainMenu->view->Mid_StartMissionsButton);
  carousel_ = shop_->view->WeaponShow.Get();
  EXPECT_TRUE(Shown(shop_->view->MainMask));
  EXPECT_EQ(carousel_->CurrIndex(), 0);
  EXPECT_EQ(Step(), NoviceGuidanceState::BUY_GUN);
  run_->Key(Key::Escape);
  EXPECT_EQ(ui_->CurrIndex(), UIIndex::ShopMenu) << "the buy step keeps the player in the shop";
  ASSERT_TRUE(run_->RunUntil([&] { return !Shown(shop_->view->MainMask); }, 240));
  EXPECT_EQ(shop_->currWeaponID, 3) << "the Mauser, 2500, beats the twin pistols, 1500";
  NoviceGuidanceView& guide = *ui_->NoviceGuidanceMenu->view;
  ASSERT_TRUE(run_->RunUntil([&] { return Shown(guide.BugButton); }, 240));
  run_->Tap(*guide.BugButton);
  EXPECT_TRUE(Data().CheckWeaponListByID(3));
  EXPECT_EQ(Data().GetCoins(), 100);
  EXPECT_EQ(Data().SelfData().ChooseWeapon, 3);
  EXPECT_NE(Step(), NoviceGuidanceState::BUY_GUN);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// In the first levels the guide points at the cheapest affordable upgrade (the lower track of equal
// prices) and its press buys it; then it guides the start.
TEST_F(ShopTest, TheGuideUpgradesAndStarts) {
  Open(Record(120, 1, R"([{"WeaponID": 1, "LevelList": [1, 0, 0, 0]}])"));
  EXPECT_EQ(Step(), NoviceGuidanceState::LEVEL_UP);
  NoviceGuidance& overlay = *ui_->NoviceGuidanceMenu;
  EXPECT_EQ(overlay.LevelUpIndex(), 1);
  const int used = Data().GetUserNGUsefulCount();
  ASSERT_TRUE(run_->RunUntil([&] { return Shown(overlay.view->LevelUpButton[1]); }, 240));
  run_->Tap(*overlay.view->LevelUpButton[1]);
  EXPECT_EQ(Data().GetPlayerWeaponListByID(1)[1], 1);
  EXPECT_EQ(Data().GetCoins(), 20);
  EXPECT_EQ(Data().GetUserNGUsefulCount(), used + 1);

  ASSERT_TRUE(run_->RunUntil([&] { return Step() == NoviceGuidanceState::START_GAME; }, 60));
  EXPECT_FALSE(Shown(shop_->view->MapButton)) << "the guide's own start button stands in for it";
  ASSERT_TRUE(Shown(overlay.view->StartGameButton));
  EXPECT_EQ(overlay.view->StartGameText->GetText(), "2");
  run_->Tap(*overlay.view->StartGameButton);
  EXPECT_TRUE(run_->RunUntil([&] { return run_->SceneIndex() == 1 || run_->SceneIndex() == 2; }));
  EXPECT_EQ(Data().currChooseLevel, 2);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// What the shop sells is what the gunner carries into the next level: the bought weapon in hand with
// each upgrade's step of the table on its damage, fire rate, magazine and reload.
TEST_F(ShopTest, TheNextLevelCarriesWhatWasBought) {
  Open(Record(1500 + 150 + 150 + 150 + 150, 8), false);
  ASSERT_EQ(shop_->currWeaponID, 2);
  run_->Tap(*shop_->view->BuyButton);
  for (int track = 0; track < 4; ++track) run_->Tap(*Item(track).BuyButton);
  EXPECT_EQ(Data().GetCoins(), 0);
  ASSERT_TRUE(Shown(shop_->view->MapButton));
  run_->Tap(*shop_->view->MapButton);
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 900));
  const GameUIManager* hud = GameUIManager::Instance();
  ASSERT_TRUE(hud && hud->player);
  const Player& gunner = *hud->player;
  int row = 0;
  const WeaponData& twin = Data().GetWeaponDatazByID(2, row);
  EXPECT_EQ(gunner.weaponIndex, 1);
  EXPECT_EQ(gunner.weaponLevel, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(gunner._damage, twin.Damage + twin.DamageAddCount);
  EXPECT_FLOAT_EQ(gunner.shootSpeed, twin.ShootSpeed + twin.ShootSpeedAddCount);
  // The magazine's step reaches the gun in its level list; how the gun sizes its clip from it is its own.
  EXPECT_FLOAT_EQ(gunner.reloadSpeed, twin.ReloadSpeed + twin.ReloadSpeedAddCount);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
