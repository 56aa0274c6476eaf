#pragma once

#include "flow/hud/game_scene_ui_view.h"
#include "framework/scene_instance.h"
#include "menus/menu_base.h"
#include "menus/novice_guidance_manager.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// The game scene's HUD: pause, wave bar, banners, tutorial overlays and the settlement.
class GameUIManager final : public MenuBase, public SceneInstance<GameUIManager> {
 public:
  static constexpr const char* kInstanceName = "GameUIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<GameUIManager>&) {}

  /// Opens the settlement screen over the finished level.
  void OnSettlementEnter() {}
  /// Shows and hides the tutorial's game-scene steps.
  void ShowNoviceGuidance(NoviceGuidanceState, int) {}
  void HideNoviceGuidance() {}

  /// The widget holder on the same object.
  Ref<GameSceneUIView> View;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
