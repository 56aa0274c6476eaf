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

  /// Mounts the preloaded level under this node at the world origin, once per game scene.
  void Init();

  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
