#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The game scene's enemy registry: it spawns the enemies of the waves and counts their deaths.
class EnemyManager final : public Component, public SceneInstance<EnemyManager> {
 public:
  static constexpr const char* kInstanceName = "EnemyManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<EnemyManager>&) {}

  /// Readies the registry for the level, once per game scene.
  void Init() { isInit = true; }

  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
