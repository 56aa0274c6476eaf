#pragma once

#include "framework/scene_instance.h"
#include "menus/ui_index.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class ResourceLoading;
template <class C>
class Schema;

/// The main scene's screen switcher: one screen shows at a time, and the quit dialog over any.
class UIManager final : public Component, public SceneInstance<UIManager> {
 public:
  static constexpr const char* kInstanceName = "UIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<UIManager>& schema);

  /// Shows `index`, after hiding every screen but the quit dialog when `needHide` is set.
  void ChangeUI(UIIndex index, bool needHide);
  UIIndex CurrIndex() const { return currIndex; }
  UIIndex PrevIndex() const { return prevIndex; }

  Ref<Node> MainMenu;
  Ref<Node> ShopMenu;
  Ref<Node> QuitConfirmMenu;
  Ref<ResourceLoading> ResourceLoadingMenu;

 protected:
  void Awake() override { RegisterInstance(this); }
  void Update() override;

 private:
  Node* ScreenOf(UIIndex index) const;

  UIIndex currIndex = UIIndex::MainMenu;
  UIIndex prevIndex = UIIndex::MainMenu;
};

}  // namespace holdout
