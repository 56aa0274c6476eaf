#pragma once

#include "framework/scene_instance.h"
#include "menus/menu_base.h"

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

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
