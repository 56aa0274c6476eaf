#pragma once

#include "flow/hud/touch_controls.h"
#include "framework/scene_instance.h"
#include "menus/menu_base.h"

namespace holdout {

template <class C>
class Schema;
class GameSceneUIView;
class Player;

/// The game scene's HUD: pause, wave bar, banners, tutorial overlays and the settlement.
class GameUIManager final : public MenuBase, public SceneInstance<GameUIManager> {
 public:
  static constexpr const char* kInstanceName = "GameUIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<GameUIManager>& schema);

  /// Opens the settlement screen over the finished level.
  void OnSettlementEnter() {}

  /// The gunner of the running level; his set-up writes it.
  Ref<Player> player;
  bool isPause = false;
  Ref<GameSceneUIView> View;
  UITouchAndMove TouchAndMove;
  bool IsDragTouchAndMove = false;
  Ref<ScrollCircle> Joy;
  bool IsDragJoy = false;
  Ref<UITouchBar> Bar;
  bool IsDragBar = false;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
