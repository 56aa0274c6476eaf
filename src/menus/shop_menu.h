#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class Text;
template <class C>
class Schema;

/// The shop's widgets.
class ShopView final : public MenuViewBase {
 public:
  static void Describe(Schema<ShopView>& schema);

  Ref<Node> BackButton;
  /// The start button, and the level it launches.
  Ref<Node> MapButton;
  Ref<Text> LevelCountText;
};

/// The weapon shop, screen 3, between levels: its start button launches the next unbeaten level
/// through the loading scene, and its back button returns to the title.
class ShopMenu final : public MenuBase {
 public:
  static void Describe(Schema<ShopMenu>& schema);

  /// Runs every time the shop opens; its wiring only the first time.
  void Init() override;
  void OnBackButtonClick();
  void OnMapButtonClick();
  void ReflashUI();

  Ref<ShopView> view;

 protected:
  void OnEnable() override { Init(); }
};

}  // namespace holdout
