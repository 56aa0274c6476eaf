#pragma once

#include <string>
#include "framework/scene_instance.h"

#include "menus/novice_guidance_manager.h"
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
  // The tutorial's way to the shop and to the main scene's overlay.
  /// Shows the overlay for a shop step; `index` is the upgrade track of the upgrade step.
  void ShowNoviceGuidance(NoviceGuidanceState state, int index);
  /// Ends the hand's animation, frees the carousel and hides the overlay.
  void HideNoviceGuidance();
  void HidelEVELUp();
  /// The shop's own start button comes back, the overlay's goes.
  void HideStartNG();
  void SetStartButtonActive();
  void SetStartButtonUnactive();
  bool GetStartButtonActive() const;
  void SetBuyButtonClick();
  void SetBuyButtonUnclick();
  void NoviceGuidanceBuyClick();
  void NoviceGuidanceLevelUpClick();
  void NoviceGuidanceStartButtonClick();
  std::string GetMapText() const;
  void ChangeLeftButtonClick();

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
