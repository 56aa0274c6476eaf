#pragma once

#include "framework/scene_instance.h"
#include "menus/ui_index.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class LevelSelect;
class MainMenu;
class Node;
class NoviceGuidance;
class QuitConfirmMenu;
class ResourceLoading;
class ShopMenu;
class TestToolMenu;
class UserInfoMenu;
template <class C>
class Schema;

/// The main scene's screen switcher, on the root of its interface: one screen shows at a time, and the
/// quit dialog over any. It handles the back key, and opens the shop when the scene is entered after a
/// level.
class UIManager final : public Component, public SceneInstance<UIManager> {
 public:
  static constexpr const char* kInstanceName = "UIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<UIManager>&) {}

  /// Makes `index` the current screen, after hiding every screen but the quit dialog when `needHide`
  /// is set, and shows it when the scene has it.
  void ChangeUI(UIIndex index, bool needHide);
  /// Hides every screen except the quit dialog.
  void HideAllUI();
  /// The back key (Escape or P), by the screen shown.
  void MainMenuAndroidApplicationUpdate();
  /// Closes the quit dialog; the screen under it is current again.
  void BackFromQuitConfirmMenu();
  /// Ends the hand's animation and hides the main scene's tutorial overlay.
  void HideNoviceGuidance();

  UIIndex CurrIndex() const { return currUIIndex; }
  UIIndex PrevIndex() const { return preUIIndex; }

  // Found below the switcher at its creation, hidden ones too; the type names are qualified because
  // the fields take the screens' names.
  Ref<holdout::MainMenu> MainMenu;
  Ref<holdout::LevelSelect> LevelSelect;
  Ref<holdout::ShopMenu> ShopMenu;
  Ref<holdout::TestToolMenu> TestMenu;
  Ref<holdout::UserInfoMenu> UserInfoMenu;
  Ref<holdout::NoviceGuidance> NoviceGuidanceMenu;
  Ref<holdout::ResourceLoading> ResourceLoadingMenu;
  Ref<holdout::QuitConfirmMenu> QuitConfirmMenu;
  Ref<Node> DeepBackground;

 protected:
  void Awake() override;
  void Update() override;

 private:
  UIIndex currUIIndex = static_cast<UIIndex>(0);
  UIIndex preUIIndex = static_cast<UIIndex>(0);
  bool hasSet = false;
};

}  // namespace holdout
