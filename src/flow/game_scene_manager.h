#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The game scene's manager: it mounts the level, and positioned sound objects live under it.
class GameSceneManager final : public Component, public SceneInstance<GameSceneManager> {
 public:
  static constexpr const char* kInstanceName = "GameSceneManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Warning;
  static void Describe(Schema<GameSceneManager>& schema);

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
