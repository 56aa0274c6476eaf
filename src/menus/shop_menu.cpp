#include "menus/shop_menu.h"

#include <algorithm>
#include <string>

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "flow/game_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {

void ShopView::Describe(Schema<ShopView>& schema) {
  schema.Field("BackButton", &ShopView::BackButton)
      .Field("MapButton", &ShopView::MapButton)
      .Field("LevelCountText", &ShopView::LevelCountText);
}

void ShopMenu::Describe(Schema<ShopMenu>& schema) { schema.Field("view", &ShopMenu::view); }

void ShopMenu::Init() {
  if (!hasInit) {
    if (!view) view = GetComponent<ShopView>();
    if (!view) return;
    view->InitView();
    AddButton(view->BackButton.Get(), [this] {
      PlayClickAudio();
      OnBackButtonClick();
    });
    AddButton(view->MapButton.Get(), [this] {
      PlayClickAudio();
      OnMapButtonClick();
    });
    hasInit = true;
  }
  ReflashUI();
}

void ShopMenu::ReflashUI() {
  GameDataManager* data = GameDataManager::Instance();
  if (!data || !view || !view->LevelCountText) return;
  const int next = std::min(data->GetMaxLevelCount() + 1, data->GetTotalLevelCount());
  view->LevelCountText->SetText(std::to_string(next));
}

void ShopMenu::OnBackButtonClick() {
  Qeth_Debug::Log("OnBackButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::MainMenu, true);
}

void ShopMenu::OnMapButtonClick() {
  Qeth_Debug::Log("OnMapButtonClick");
  GameDataManager* data = GameDataManager::Instance();
  data->InitLevelData();
  int level = data->GetMaxLevelCount() + 1;
  Qeth_Debug::Log("OnLevelSelect " + std::to_string(level));
  // Past the last level the last one is played again.
  if (level > data->GetTotalLevelCount()) level = data->GetTotalLevelCount();
  data->SetCurrChooseLevel(level);
  ReplayManager::Instance()->Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
}

}  // namespace holdout
