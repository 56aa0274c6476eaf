/*
 * Binds the title's buttons to screen changes made through UIManager. The start button leads to
 * the shop, and the test button is bound only if the test flag is on when Init runs.
 */
#include "menus/main_menu.h"

#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// No GlobalManager counts as test mode off.
bool ShopTest() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->ShopTest;
}

}  // namespace

void MainMenuView::Describe(Schema<MainMenuView>& schema) {
  schema.Field("Mid", &MainMenuView::Mid)
      .Field("Mid_StartMissionsButton", &MainMenuView::Mid_StartMissionsButton)
      .Field("Mid_TestButton", &MainMenuView::Mid_TestButton);
}

void MainMenu::Describe(Schema<MainMenu>& schema) { schema.Field("view", &MainMenu::view); }

void MainMenu::Init() {
  // AddButton appends a listener on each call, so a second pass would make one click act twice.
  if (hasInit) return;
  if (!view) view = GetComponent<MainMenuView>();
  if (!view) return;
  view->InitView();
  AddButton(view->Mid_StartMissionsButton.Get(), [this] { OnStartMissionsButtonClick(); });
  if (ShopTest()) AddButton(view->Mid_TestButton.Get(), [this] { OnTestButtonClick(); });
  // Set last, so an Init that found no view can be tried again.
  hasInit = true;
}

void MainMenu::OnStartMissionsButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnStartMissionsButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::ShopMenu, true);
}

void MainMenu::OnTestButtonClick() {
  PlayClickAudio();
  // Checked again at the click, since the flag may have changed after binding.
  if (!ShopTest()) return;
  Qeth_Debug::Log("OnTestButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::TestMenu, true);
}

}  // namespace holdout
