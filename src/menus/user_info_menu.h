#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class Text;
template <class C>
class Schema;

/// The coin panel's widgets.
class UserInfoView final : public MenuViewBase {
 public:
  static void Describe(Schema<UserInfoView>& schema);

  Ref<Text> GlodCountText;
  Ref<Animator> FlashAnim;
};

/// The coin panel shown with the shop: the player's coins.
class UserInfoMenu final : public MenuBase {
 public:
  static void Describe(Schema<UserInfoMenu>& schema);

  void Init() override;
  void UpdateGlod();
  /// Flashes the coins: too few for what was pressed.
  void SetGlodTextFlash();

  Ref<UserInfoView> view;

 protected:
  void Start() override { Init(); }
  void Update() override { UpdateGlod(); }
};

}  // namespace holdout
