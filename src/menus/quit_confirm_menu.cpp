/*
 * Wires the quit dialog's two buttons: each plays the click and logs, then confirm quits through
 * the engine and cancel hands control back to UIManager.
 */
#include "menus/quit_confirm_menu.h"

#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {

void QuitConfirmView::Describe(Schema<QuitConfirmView>& schema) {
  schema.Field("ConfirmButton", &QuitConfirmView::ConfirmButton)
      .Field("CancleButton", &QuitConfirmView::CancleButton);
}

void QuitConfirmMenu::Describe(Schema<QuitConfirmMenu>& schema) {
  schema.Field("view", &QuitConfirmMenu::view);
}

void QuitConfirmMenu::Init() {
  if (hasInit) return;
  if (!view) view = GetComponent<QuitConfirmView>();
  // Without a view this leaves before hasInit is set, so a later call can try again; after a
  // successful set-up further calls do nothing.
  if (!view) return;
  view->InitView();
  AddButton(view->ConfirmButton.Get(), [this] { OnConfirmButtonClick(); });
  AddButton(view->CancleButton.Get(), [this] { OnCancleButtonClick(); });
  hasInit = true;
}

void QuitConfirmMenu::OnConfirmButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnConfirmButtonClick");
  Engine::Get().Quit();
}

void QuitConfirmMenu::OnCancleButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnCancleButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->BackFromQuitConfirmMenu();
}

}  // namespace holdout
