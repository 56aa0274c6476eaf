/*
 * Plays the game's menus by looking at what is shown on each frame and tapping at most one thing.
 * A tap spans several frames: Tap pushes the press, the next Step pushes the release, and later
 * Steps count down a pause, while Busy keeps the public methods from starting another tap. No plan
 * is kept between frames, so each decision is made afresh from the interface and the player's
 * data. The caller therefore has to call Step once a frame, after the host has processed the
 * input.
 */
#include "playtest_menus.h"

#include <climits>
#include <vector>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "host/host.h"
#include "input/input.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance.h"
#include "menus/shop_menu.h"
#include "menus/ui_manager.h"
#include "menus/weapon_show_circle.h"
#include "scene/node.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

namespace holdout::playtest {
namespace {

// Frames to let a press land before looking again: a button's own action, a carousel step's glide.
constexpr int kAfterPress = 10;
constexpr int kAfterStep = 40;

bool Shown(const Node* node) { return node && node->ActiveInHierarchy(); }

// Null unless the shop exists, is active and has its view, so callers may use shop->view without a
// further check.
ShopMenu* ShownShop() {
  const UIManager* ui = UIManager::Instance();
  ShopMenu* shop = ui && ui->ShopMenu ? ui->ShopMenu.Get() : nullptr;
  return shop && shop->GetNode().ActiveInHierarchy() && shop->view ? shop : nullptr;
}

int Price(int weapon) {
  int row = 0;
  return GameDataManager::Instance()->GetWeaponDatazByID(weapon, row).Price;
}

}  // namespace

// The release goes out one call after the press, so the host gets a frame with the finger down.
// With a settle of 10, Busy stays true until the tenth call after the release.
void MenuPlayer::Step() {
  if (pressed_) {
    host_.GetInput().Push(InputEvent::Release(at_));
    pressed_ = false;
    wait_ = settle_;
  } else if (wait_ > 0) {
    --wait_;
  }
}

void MenuPlayer::Tap(const Vec2& at, int settle) {
  at_ = at;
  settle_ = settle;
  pressed_ = true;
  host_.GetInput().Push(InputEvent::Press(at));
}

bool MenuPlayer::TapNode(const Node* node) {
  if (!Shown(node)) return false;
  const auto* rect = node->GetComponent<RectTransform>();
  if (!rect) return false;
  // Lays the canvases out before the bounds are read, so the tap goes to where the node is now
  // rather than where an earlier layout put it.
  Canvas::LayoutAll();
  Tap(rect->ScreenBounds().Center(), kAfterPress);
  return true;
}

void MenuPlayer::PlayMainScene() {
  if (Busy()) return;
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (ui->MainMenu && ui->MainMenu->GetNode().ActiveInHierarchy() && ui->MainMenu->view) {
    TapNode(ui->MainMenu->view->Mid_StartMissionsButton.Get());
    // While the title screen is active nothing behind it is tapped, even if its start button
    // cannot be pressed yet.
    return;
  }
  if (FollowShopTutorial()) return;
  Shop();
}

// While a shop step runs, only its own copy of the button it points at takes a press.
bool MenuPlayer::FollowShopTutorial() {
  // Not checked for null here: PlayMainScene has already done so. True means the tutorial has the
  // frame and the shopping must wait.
  const UIManager* ui = UIManager::Instance();
  const NoviceGuidance* overlay = ui->NoviceGuidanceMenu.Get();
  if (!overlay || !overlay->GetNode().ActiveInHierarchy()) return false;
  const NoviceGuidanceView* view = overlay->view.Get();
  if (!view) return true;
  std::vector<const Node*> buttons{view->BugButton.Get(), view->StartGameButton.Get(),
                                   view->ChangeRightButton.Get()};
  // Order matters: the first button in the list that can be tapped gets the tap, and the rest are
  // left for a later frame.
  for (const Ref<Node>& button : view->LevelUpButton) buttons.push_back(button.Get());
  for (const Node* button : buttons)
    if (TapNode(button)) return true;
  return true;  // the hand is still on its way
}

// A fair player's shopping: the best new weapon the coins reach, else the cheapest upgrade of the
// weapon in hand while it leaves half the coins for the next weapon, then the start of the level.
void MenuPlayer::Shop() {
  ShopMenu* shop = ShownShop();
  if (!shop) return;
  const ShopView& view = *shop->view;
  WeaponShowCircle* carousel = view.WeaponShow.Get();
  // Waits while the carousel is dropping or the mask is shown; PlayMainScene comes back here on a
  // later frame.
  if (!carousel || carousel->IsDropping() || Shown(view.MainMask.Get())) return;

  GameDataManager& data = *GameDataManager::Instance();
  const int coins = data.GetCoins();
  const int inHand = data.SelfData().ChooseWeapon;
  const int best = carousel->GetBestWeaponType(coins);
  // A best weapon that is already owned or costs more than the coins leaves the choice with the
  // weapon in hand.
  const int wanted =
      best != inHand && !data.CheckWeaponListByID(best) && Price(best) <= coins ? best : inHand;
  const int at = carousel->CurrIndex();
  const int target = carousel->GetIndexByWeaponType(wanted);
  if (target >= 0 && at != target) {
    // One step per tap: from index 2 to 5 the next arrow is pressed three times, with a pause
    // after each and a new look at the carousel.
    const Node* arrow = target < at ? view.PrevPageButton.Get() : view.NextPageButton.Get();
    // Replaces the shorter pause that Tap stored. Step copies settle_ into wait_ at the release,
    // so settle_ is the value that lasts.
    if (TapNode(arrow)) wait_ = settle_ = kAfterStep;
    return;
  }
  // The carousel has arrived but shows a weapon other than the one in hand: buy it if it is not
  // owned, otherwise look again next frame. Upgrades below are therefore bought for the weapon in
  // hand alone.
  if (shop->currWeaponID != inHand) {
    if (!data.CheckWeaponListByID(shop->currWeaponID)) TapNode(view.BuyButton.Get());
    return;
  }

  const std::vector<int>& levels = data.GetPlayerWeaponListByID(inHand);
  int cheapest = INT_MAX;
  int track = -1;
  // Bounded by both lists, because the track found here later indexes the view's items as well.
  for (int t = 0; t < static_cast<int>(levels.size()) && t < static_cast<int>(view.ItemViews.size()); ++t) {
    // A track at its top level has no further price and is passed over.
    if (levels[t] >= DataManager::MainLevelUpCount) continue;
    const int price = shop->weaponData.LevelUpPrice(levels[t]);
    if (price < cheapest) {
      cheapest = price;
      track = t;
    }
  }
  // Asking with unlimited coins gives the best weapon there is; when that is in hand, half the
  // coins need not be kept back.
  const bool nothingToSaveFor = carousel->GetBestWeaponType(INT_MAX) == inHand;
  // With 500 coins an upgrade at 250 is bought and one at 251 is not, unless there is nothing to
  // save for. Testing track first matters: with no track left, cheapest is still INT_MAX and
  // doubling it would overflow. If the button cannot be tapped, control falls through to the map
  // button.
  if (track >= 0 && cheapest <= coins && (nothingToSaveFor || 2 * cheapest <= coins) &&
      view.ItemViews[track] && TapNode(view.ItemViews[track]->BuyButton.Get()))
    return;
  TapNode(view.MapButton.Get());
}

bool MenuPlayer::PlayTutorialTap() {
  const GameUIManager* hud = GameUIManager::Instance();
  if (!hud || !hud->isNGStart || !hud->View) return false;
  const NoviceGuidanceState step = hud->NGState;
  if (step != NoviceGuidanceState::TAP_PROP && step != NoviceGuidanceState::TAP_PROP2) return false;
  // Still true during the tap and its pause, so the caller keeps the bot's finger off until the
  // step is over.
  if (Busy()) return true;
  const NoviceGuidance* overlay = hud->View->NoviceGuidanceMenu.Get();
  const Node* hand = overlay && overlay->view ? overlay->view->TouchImage.Get() : nullptr;
  if (!Shown(hand)) return true;
  // The hand's point is the prop's place on the screen.
  Tap({hand->Position().x, hand->Position().y}, kAfterPress);
  return true;
}

bool MenuPlayer::LeaveSettlement() {
  // A tap still settling counts as progress, which avoids a second press on the same button.
  if (Busy()) return true;
  const GameUIManager* hud = GameUIManager::Instance();
  if (!hud || !hud->View) return false;
  // Retry is tried only when Next could not be tapped.
  return TapNode(hud->View->SettlementNext.Get()) || TapNode(hud->View->SettlementRetry.Get());
}

}  // namespace holdout::playtest
