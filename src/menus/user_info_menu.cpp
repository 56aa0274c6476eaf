/*
 * Shows the player's coins as text and flashes them on request. Start runs Init, and each Update
 * writes the count again, so code that changes the coins need not tell the panel.
 */
#include "menus/user_info_menu.h"

#include <string>

#include "animation/animator.h"
#include "data/game_data_manager.h"
#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {

void UserInfoView::Describe(Schema<UserInfoView>& schema) {
  schema.Field("GlodCountText", &UserInfoView::GlodCountText).Field("FlashAnim", &UserInfoView::FlashAnim);
}

void UserInfoMenu::Describe(Schema<UserInfoMenu>& schema) { schema.Field("view", &UserInfoMenu::view); }

void UserInfoMenu::Init() {
  // A view set in the content is kept.
  if (!view) view = GetComponent<UserInfoView>();
  if (view) view->InitView();
  UpdateGlod();
}

void UserInfoMenu::UpdateGlod() {
  GameDataManager* data = GameDataManager::Instance();
  // With any of the three missing, the old text stays.
  if (view && view->GlodCountText && data) view->GlodCountText->SetText(std::to_string(data->GetCoins()));
}

void UserInfoMenu::SetGlodTextFlash() {
  if (view && view->FlashAnim) view->FlashAnim->SetTrigger("Flash");
}

}  // namespace holdout
