/*
 * Decides which tutorial step runs and holds the one current state. A check tests whether its step
 * is due, a start records the state and shows the overlay, and an end goes back to DONT_NEED
 * through Reset. Shop steps use the main scene's overlay through UIManager and level steps the
 * HUD's through GameUIManager; gameSenceBG remembers which, so that Reset hides the right one.
 * Update polls the shop for the start-game step alone, while the other steps wait to be called.
 */
#include "menus/novice_guidance_manager.h"

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "menus/shop_menu.h"
#include "menus/ui_manager.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/time.h"
#include "world/prop_base.h"

namespace holdout {
namespace {

/// A prop of the level that has not gone off yet.
bool PropLeftToTap() {
  // This goes through the live components until it finds a match, so it is kept for the one case
  // that needs it.
  for (Component* component : Engine::Get().LiveComponents())
    if (const auto* prop = dynamic_cast<const PropBase*>(component);
        prop && prop->IsActiveAndEnabled() && !prop->HasActive() && !prop->IsDeath())
      return true;
  return false;
}

// With no GlobalManager the tutorial counts as offered; only an existing one with ShowNG off turns
// it down.
bool Offered() {
  const GlobalManager* global = GlobalManager::Instance();
  return !global || global->ShowNG;
}

/// The first levels, where the shop still guides every step.
bool EarlyLevels() {
  GameDataManager* data = GameDataManager::Instance();
  return data && data->GetMaxLevelCount() <= DataManager::StartGameNGTotalLevelCount;
}

ShopMenu* Shop() {
  const UIManager* ui = UIManager::Instance();
  return ui && ui->ShopMenu ? ui->ShopMenu.Get() : nullptr;
}

}  // namespace

// The state is recorded before the overlay is shown, so code that runs while it opens already sees
// the new step.
void NoviceGuidanceManager::StartShopStep(NoviceGuidanceState state, int index) {
  gameSenceBG = false;
  currNoviceGuidanceState = state;
  if (UIManager* ui = UIManager::Instance()) ui->ShowNoviceGuidance(state, index);
}

// Upgrade copies left from an earlier step are hidden even when no new step follows. After the
// first levels only userFaultBefore still lets the step through.
bool NoviceGuidanceManager::LevelUpCheck() {
  if (!Offered()) return false;
  if (UIManager* ui = UIManager::Instance()) ui->HidelEVELUp();
  const GameManager* game = GameManager::GetInstance();
  if (EarlyLevels() || (game && game->userFaultBefore)) return CheckLevelStartUpByCoin();
  return false;
}

// Finds the cheapest upgrade track and starts the step only if the coins cover it. It does not
// test whether the tutorial is offered; LevelUpCheck does that.
bool NoviceGuidanceManager::CheckLevelStartUpByCoin() {
  GameDataManager* data = GameDataManager::Instance();
  if (!data) return false;
  const int weapon = data->SelfData().ChooseWeapon;
  // Only an owned weapon can be upgraded.
  if (!data->CheckWeaponListByID(weapon)) return false;
  int row = 0;
  const WeaponData& table = data->GetWeaponDatazByID(weapon, row);
  const std::vector<int>& levels = data->GetPlayerWeaponListByID(weapon);
  int cheapest = DataManager::MAXPRICE;
  int track = -1;
  for (int t = 0; t < static_cast<int>(levels.size()); ++t) {
    if (levels[t] >= DataManager::MainLevelUpCount) continue;
    const int price = table.LevelUpPrice(levels[t]);
    // The strict comparison keeps the first of equal prices: 300, 200, 200 picks track 1. With 150
    // coins that choice is then turned down below.
    if (price < cheapest) {
      cheapest = price;
      track = t;
    }
  }
  // A track of -1 means no track had a level left at a price under MAXPRICE, or the weapon has no
  // tracks.
  if (track < 0 || data->GetCoins() < cheapest) return false;
  gameSenceBG = false;
  Log::Info("2222222");
  if (UserLevelManager* assessment = UserLevelManager::Instance()) assessment->SetNGStartCount();
  LevelUpStart(track);
  return true;
}

void NoviceGuidanceManager::LevelUpStart(int index) { StartShopStep(NoviceGuidanceState::LEVEL_UP, index); }

void NoviceGuidanceManager::LevelUpEnd() {
  if (currNoviceGuidanceState == NoviceGuidanceState::LEVEL_UP) Reset();
}

bool NoviceGuidanceManager::BuyGunCheck() {
  if (Offered()) BuyGunStart();
  return false;
}

void NoviceGuidanceManager::BuyGunStart() { StartShopStep(NoviceGuidanceState::BUY_GUN, 1); }

bool NoviceGuidanceManager::StartGameCheck() {
  // Update asks this on each idle frame, and the DONT_NEED test keeps it from replacing a step
  // that is already running.
  if (Offered() && currNoviceGuidanceState == NoviceGuidanceState::DONT_NEED && EarlyLevels())
    StartGameStart();
  return false;
}

void NoviceGuidanceManager::StartGameStart() { StartShopStep(NoviceGuidanceState::START_GAME, 1); }

// The start widgets are hidden whatever the step is, but Reset runs only for START_GAME, so a late
// call does not end another step.
void NoviceGuidanceManager::StartGameEnd() {
  if (UIManager* ui = UIManager::Instance()) ui->HideStartNG();
  if (currNoviceGuidanceState == NoviceGuidanceState::START_GAME) Reset();
}

void NoviceGuidanceManager::StartChangeLeft() { StartShopStep(NoviceGuidanceState::CHANGE_LEFT, 1); }

void NoviceGuidanceManager::ChangeLeftEnd() {
  if (currNoviceGuidanceState == NoviceGuidanceState::CHANGE_LEFT) Reset();
}

// Starting and ending are separate branches, so one frame does at most one of them.
void NoviceGuidanceManager::Update() {
  const ShopMenu* shop = Shop();
  if (!shop) return;
  const bool shown = shop->GetNode().ActiveInHierarchy();
  if (currNoviceGuidanceState == NoviceGuidanceState::DONT_NEED) {
    if (shown && shop->GetStartButtonActive()) StartGameCheck();
  } else if (currNoviceGuidanceState == NoviceGuidanceState::START_GAME) {
    if (!shown || !shop->GetStartButtonActive() ||
        (shop->GetStartButtonRealActive() && !shop->GetforceMapButton()))
      StartGameEnd();
  }
}

void NoviceGuidanceManager::CheckGameSceneNG(int value, int value2) {
  switch (value) {
    // Both values start the same step with the state FAST_SHOOT: a trigger's 9 is not kept as
    // SLOW_FAST_SHOOT.
    case static_cast<int>(NoviceGuidanceState::FAST_SHOOT):
    case static_cast<int>(NoviceGuidanceState::SLOW_FAST_SHOOT):
      FastShootCheck(value2);
      break;
    case static_cast<int>(NoviceGuidanceState::TAP_PROP):
      TapPropCheck(value2);
      break;
    case static_cast<int>(NoviceGuidanceState::TAP_PROP2):
      TapPropCheck2(value2);
      break;
    default:
      break;
  }
}

bool NoviceGuidanceManager::GameStepAllowed() const {
  const GlobalManager* global = GlobalManager::Instance();
  if (global && !global->ShowNG) return false;
  GameDataManager* data = GameDataManager::Instance();
  // With 4 as the highest level count only level 5 passes, so replaying an earlier level shows no
  // guidance.
  return data && data->currChooseLevel == data->GetMaxLevelCount() + 1;
}

void NoviceGuidanceManager::StartGameStep(NoviceGuidanceState state, int value) {
  gameSenceBG = true;
  currNoviceGuidanceState = state;
  if (GameUIManager* hud = GameUIManager::Instance()) hud->ShowNoviceGuidance(state, value);
}

bool NoviceGuidanceManager::FastShootCheck(int value) {
  if (GameStepAllowed()) FastShootStart(value);
  return false;
}

void NoviceGuidanceManager::FastShootStart(int value) {
  StartGameStep(NoviceGuidanceState::FAST_SHOOT, value);
}

bool NoviceGuidanceManager::TapPropCheck(int value) {
  // The slowed step stops the game until a prop is tapped: with none left it could never end.
  if (GameStepAllowed() && (value != 1 || PropLeftToTap())) TapPropStart(value);
  return false;
}

void NoviceGuidanceManager::TapPropStart(int value) { StartGameStep(NoviceGuidanceState::TAP_PROP, value); }

void NoviceGuidanceManager::TapPropEnd() {
  // The tap step may have slowed or stopped the clock, and hiding the overlay alone would not
  // bring the speed back.
  Time::SetTimeScale(1);
  Reset();
}

bool NoviceGuidanceManager::TapPropCheck2(int value) {
  if (GameStepAllowed()) TapPropStart2(value);
  return false;
}

void NoviceGuidanceManager::TapPropStart2(int value) { StartGameStep(NoviceGuidanceState::TAP_PROP2, value); }

// The flag has to be the one set when the running step began, since it picks which overlay is
// hidden. If that overlay's manager is absent, the state is still cleared.
void NoviceGuidanceManager::Reset() {
  if (!gameSenceBG) {
    if (UIManager* ui = UIManager::Instance()) ui->HideNoviceGuidance();
  } else if (GameUIManager* hud = GameUIManager::Instance()) {
    hud->HideNoviceGuidance();
  }
  currNoviceGuidanceState = NoviceGuidanceState::DONT_NEED;
}

}  // namespace holdout
