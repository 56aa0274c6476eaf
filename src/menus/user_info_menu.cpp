#include "menus/user_info_menu.h"

#include <string>

#include "data/game_data_manager.h"
#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {

void UserInfoView::Describe(Schema<UserInfoView>& schema) {
  schema.Field("GlodCountText", &UserInfoView::GlodCountText);
}

void UserInfoMenu::Describe(Schema<UserInfoMenu>& schema) { schema.Field("view", &UserInfoMenu::view); }

void UserInfoMenu::Init() {
  if (!view) view = GetComponent<UserInfoView>();
  if (view) view->InitView();
  UpdateGlod();
}

void UserInfoMenu::UpdateGlod() {
  GameDataManager* data = GameDataManager::Instance();
  if (view && view->GlodCountText && data) view->GlodCountText->SetText(std::to_string(data->GetCoins()));
}

}  // namespace holdout
