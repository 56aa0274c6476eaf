#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The title's widgets.
class MainMenuView final : public MenuViewBase {
 public:
  static void Describe(Schema<MainMenuView>& schema);

  Ref<Node> Mid;
  Ref<Node> Mid_StartMissionsButton;
  Ref<Node> Mid_TestButton;
};

/// The title menu, screen 1: the start button opens the shop; the developers' button opens the test
/// menu, and only in test mode.
class MainMenu final : public MenuBase {
 public:
  static void Describe(Schema<MainMenu>& schema);

  void Init() override;
  void OnStartMissionsButtonClick();
  void OnTestButtonClick();

  Ref<MainMenuView> view;

 protected:
  void Start() override { Init(); }
};

}  // namespace holdout
