#pragma once

#include "flow/hud/game_scene_ui_view.h"
#include "framework/scene_instance.h"
#include "menus/menu_base.h"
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
  /// The wave bar: the current wave and the share of its group still to kill.
  void SetGameWaveSlider(int wave, float fraction) { (void)wave, (void)fraction; }
  /// Marks a finished wave's segment of the wave bar.
  void SetGameWaveSliderUsed(int wave) { (void)wave; }
  /// Announces a wave that joins the running group.
  void SetGameWaveSliderCombo(int wave) { (void)wave; }
  void NextWave(int wave) { (void)wave; }
  /// The victory and defeat banners.
  void GameWin() {}
  void GameLost() {}

  /// Set while the HUD holds the game paused.
  bool isPause = false;

  /// The widget holder on the same object.
  Ref<GameSceneUIView> View;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
