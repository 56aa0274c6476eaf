#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class LevelVIew;
class SpwanPoint;
template <class C>
class Schema;

/// The game scene's manager: it mounts the level, and positioned sound objects live under it.
class GameSceneManager final : public Component, public SceneInstance<GameSceneManager> {
 public:
  static constexpr const char* kInstanceName = "GameSceneManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Warning;
  static void Describe(Schema<GameSceneManager>& schema);

  /// Mounts the preloaded level under this node at the world origin, registers its markers and
  /// puts the camera rig on its start point; once per game scene.
  void Init();
  /// The box of the area the camera shows, from the mounted level.
  SpwanPoint* CameraArea() const;

  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  /// The level cannot be played: the reason goes to the engine log and the game to the menus.
  void Abandon(const std::string& why);

  Ref<LevelVIew> _view;
};

}  // namespace holdout
