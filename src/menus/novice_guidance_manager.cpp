#include "menus/novice_guidance_manager.h"

#include "data/game_data_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "menus/ui_manager.h"
#include "scene/time.h"

namespace holdout {

void NoviceGuidanceManager::CheckGameSceneNG(int value, int value2) {
  switch (value) {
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
  if (GameStepAllowed()) TapPropStart(value);
  return false;
}

void NoviceGuidanceManager::TapPropStart(int value) { StartGameStep(NoviceGuidanceState::TAP_PROP, value); }

void NoviceGuidanceManager::TapPropEnd() {
  Time::SetTimeScale(1);
  Reset();
}

bool NoviceGuidanceManager::TapPropCheck2(int value) {
  if (GameStepAllowed()) TapPropStart2(value);
  return false;
}

void NoviceGuidanceManager::TapPropStart2(int value) { StartGameStep(NoviceGuidanceState::TAP_PROP2, value); }

void NoviceGuidanceManager::Reset() {
  if (!gameSenceBG) {
    if (UIManager* ui = UIManager::Instance()) ui->HideNoviceGuidance();
  } else if (GameUIManager* hud = GameUIManager::Instance()) {
    hud->HideNoviceGuidance();
  }
  currNoviceGuidanceState = NoviceGuidanceState::DONT_NEED;
}

}  // namespace holdout
