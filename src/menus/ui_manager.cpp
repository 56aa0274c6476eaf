/*
 * Switches between the main scene's screens and passes the tutorial's requests on to the shop and
 * the guidance overlay. Awake collects the screens, and ChangeUI then shows one by activating its
 * node and records the current and previous index. Update opens the shop once if the player came
 * back from a level, then handles the back key according to the current index. A screen missing
 * from the scene leaves its reference empty, and the calls that use it check for that first.
 */
#include "menus/ui_manager.h"

#include "flow/game_manager.h"
#include "input/input.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "menus/quit_confirm_menu.h"
#include "menus/resource_loading.h"
#include "menus/shop_menu.h"
#include "menus/test_tool_menu.h"
#include "menus/user_info_menu.h"
#include "scene/node.h"
#include "ui/image.h"

namespace holdout {
namespace {

// Passing true includes inactive nodes; a screen that starts hidden would otherwise not be found.
template <class T>
void Find(const Node& root, Ref<T>& field) {
  field = root.GetComponentInChildren<T>(true);
}

void SetShown(Component* screen, bool shown) {
  if (screen) screen->GetNode().SetActive(shown);
}

// Without a guidance manager no step is running, so the back key is not held up.
bool BuyGunStep() {
  const NoviceGuidanceManager* guide = NoviceGuidanceManager::Instance();
  return guide && guide->GetCurrState() == NoviceGuidanceState::BUY_GUN;
}

}  // namespace

void UIManager::Awake() {
  RegisterInstance(this);
  const Node& root = GetNode();
  Find(root, MainMenu);
  Find(root, LevelSelect);
  Find(root, ShopMenu);
  Find(root, TestMenu);
  Find(root, UserInfoMenu);
  Find(root, NoviceGuidanceMenu);
  Find(root, ResourceLoadingMenu);
  Find(root, QuitConfirmMenu);
  // Takes the first image the search meets below the root, so the order of nodes in the scene
  // decides which one it is.
  if (Image* image = root.GetComponentInChildren<Image>(true)) DeepBackground = &image->GetNode();
  SetShown(NoviceGuidanceMenu.Get(), false);
}

// Remembers one step back. Going from MainMenu to ShopMenu to LevelSelect leaves ShopMenu as the
// previous index.
void UIManager::ChangeUI(UIIndex index, bool needHide) {
  preUIIndex = currUIIndex;
  currUIIndex = index;
  if (needHide) HideAllUI();
  switch (index) {
    case UIIndex::MainMenu:
      SetShown(MainMenu.Get(), true);
      break;
    case UIIndex::LevelSelect:
      SetShown(LevelSelect.Get(), true);
      break;
    case UIIndex::ShopMenu:
      SetShown(ShopMenu.Get(), true);
      SetShown(UserInfoMenu.Get(), true);
      break;
    case UIIndex::TestMenu:
      SetShown(TestMenu.Get(), true);
      break;
    case UIIndex::ResourceLoadingMenu:
      if (ResourceLoadingMenu) {
        SetShown(ResourceLoadingMenu.Get(), true);
        // Init runs on each switch to this screen, after its node has been activated.
        ResourceLoadingMenu->Init();
      }
      break;
    case UIIndex::QuitConfirmMenu:
      SetShown(QuitConfirmMenu.Get(), true);
      break;
  }
}

// Changes visibility alone: currUIIndex stays as it was, so the back key still acts for that
// screen until ChangeUI is called.
void UIManager::HideAllUI() {
  SetShown(MainMenu.Get(), false);
  SetShown(LevelSelect.Get(), false);
  SetShown(ShopMenu.Get(), false);
  SetShown(TestMenu.Get(), false);
  SetShown(UserInfoMenu.Get(), false);
  SetShown(NoviceGuidanceMenu.Get(), false);
  SetShown(ResourceLoadingMenu.Get(), false);
}

void UIManager::Update() {
  // Tried each frame until a game manager exists, then not again, so the return from a level opens
  // the shop once.
  if (!hasSet) {
    // Asks without creating: before the boot there is no game manager to ask.
    if (const GameManager* game = GameManager::GetInstance()) {
      hasSet = true;
      if (game->HasReturnFormGameScene) ChangeUI(UIIndex::ShopMenu, true);
    }
  }
  MainMenuAndroidApplicationUpdate();
}

void UIManager::MainMenuAndroidApplicationUpdate() {
  if (!Input::GetKeyDown(Key::Escape) && !Input::GetKeyDown(Key::P)) return;
  switch (currUIIndex) {
    case UIIndex::MainMenu:
      // Nothing is hidden, so the main menu stays visible under the dialog, and preUIIndex now
      // holds the index to restore on closing.
      ChangeUI(UIIndex::QuitConfirmMenu, false);
      break;
    case UIIndex::LevelSelect:
      ChangeUI(UIIndex::ShopMenu, true);
      break;
    case UIIndex::ShopMenu:
      // While the tutorial waits for the gun purchase, the key does nothing and the player stays
      // in the shop.
      if (!BuyGunStep()) ChangeUI(UIIndex::MainMenu, true);
      break;
    case UIIndex::TestMenu:
      ChangeUI(UIIndex::MainMenu, true);
      break;
    case UIIndex::QuitConfirmMenu:
      BackFromQuitConfirmMenu();
      break;
    case UIIndex::ResourceLoadingMenu:
      break;
  }
}

// Sets the index directly instead of calling ChangeUI, because the screen underneath was not
// hidden and must not be set up again. After a dialog over MainMenu, both indices read MainMenu.
void UIManager::BackFromQuitConfirmMenu() {
  if (currUIIndex != UIIndex::QuitConfirmMenu) return;
  currUIIndex = preUIIndex;
  SetShown(QuitConfirmMenu.Get(), false);
}

// The shop's own buttons are held back first, even when the scene has no overlay. States not
// listed here change nothing at all.
void UIManager::ShowNoviceGuidance(NoviceGuidanceState state, int index) {
  switch (state) {
    case NoviceGuidanceState::BUY_GUN:
    case NoviceGuidanceState::LEVEL_UP:
      if (ShopMenu) ShopMenu->HideBack();
      break;
    case NoviceGuidanceState::START_GAME:
      if (ShopMenu) ShopMenu->HideStart();
      break;
    case NoviceGuidanceState::CHANGE_LEFT:
      break;
    default:
      return;
  }
  if (!NoviceGuidanceMenu) return;
  SetShown(NoviceGuidanceMenu.Get(), true);
  NoviceGuidanceMenu->SetcCurrState(state);
  // The index matters for this step alone; the others ignore it.
  if (state == NoviceGuidanceState::LEVEL_UP) NoviceGuidanceMenu->SetLevelUpIndex(index);
  NoviceGuidanceMenu->Init();
  NoviceGuidanceMenu->SetPos(1);
  NoviceGuidanceMenu->PlayAnima(holdout::NoviceGuidance::HandTouchName);
}

// The reset goes to the overlay before its node is deactivated. The shop's start button is not
// restored here: that is left to HideStartNG or SetStartButtonActive.
void UIManager::HideNoviceGuidance() {
  if (NoviceGuidanceMenu) NoviceGuidanceMenu->PlayAnima(holdout::NoviceGuidance::ResetName);
  if (ShopMenu) ShopMenu->ShowBack();
  SetShown(NoviceGuidanceMenu.Get(), false);
}

void UIManager::HidelEVELUp() {
  if (NoviceGuidanceMenu) NoviceGuidanceMenu->HidelEVELUp();
}

void UIManager::HideStartNG() {
  if (ShopMenu) ShopMenu->ShowStart();
  if (NoviceGuidanceMenu) NoviceGuidanceMenu->HideStartNG();
}

void UIManager::SetStartButtonActive() {
  if (ShopMenu) ShopMenu->ShowStart();
}

void UIManager::SetStartButtonUnactive() {
  if (ShopMenu) ShopMenu->HideStart();
}

bool UIManager::GetStartButtonActive() const { return ShopMenu && ShopMenu->GetStartButtonActive(); }

void UIManager::SetBuyButtonClick() {
  if (ShopMenu) ShopMenu->SetBuyButtonClick();
}

void UIManager::SetBuyButtonUnclick() {
  if (ShopMenu) ShopMenu->SetBuyButtonUnclick();
}

void UIManager::NoviceGuidanceBuyClick() {
  if (ShopMenu) ShopMenu->OnBuyButtonClick();
}

void UIManager::NoviceGuidanceLevelUpClick() {
  // The upgrade track is read from the overlay, so the click needs both screens.
  if (ShopMenu && NoviceGuidanceMenu) ShopMenu->OnLevelUpButtonClick(NoviceGuidanceMenu->LevelUpIndex());
}

void UIManager::NoviceGuidanceStartButtonClick() {
  if (ShopMenu) ShopMenu->OnMapButtonClick();
}

std::string UIManager::GetMapText() const { return ShopMenu ? ShopMenu->GetMapText() : std::string(); }

void UIManager::ChangeLeftButtonClick() {
  if (ShopMenu) ShopMenu->ChangeLeftButtonClick();
}

}  // namespace holdout
