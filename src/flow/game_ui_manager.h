#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The controller of the game scene's HUD, on the HUD's interface rectangle.
class GameUIManager final : public Component, public SceneInstance<GameUIManager> {
 public:
  static constexpr const char* kInstanceName = "GameUIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<GameUIManager>& schema);

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
