#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The quit dialog's two buttons.
class QuitConfirmView final : public MenuViewBase {
 public:
  static void Describe(Schema<QuitConfirmView>& schema);

  Ref<Node> ConfirmButton;
  Ref<Node> CancleButton;
};

/// The quit dialog, screen 6, over whatever screen opened it: confirm leaves the game, cancel goes back.
class QuitConfirmMenu final : public MenuBase {
 public:
  static void Describe(Schema<QuitConfirmMenu>& schema);

  void Init() override;
  void OnConfirmButtonClick();
  void OnCancleButtonClick();

  Ref<QuitConfirmView> view;

 protected:
  void Start() override { Init(); }
};

}  // namespace holdout
