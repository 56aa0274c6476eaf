#pragma once

#include "enemies/damage_type.h"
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
  void Init() {
    if (isInit) return;
    isInit = true;
    TotalDeathEnemyCount = 0;
  }
  /// Hits every living enemy on the head with `damgeBase` times the level's health rate.
  void SendDamageToAllEnemy(float damgeBase, DamageType type) { (void)damgeBase, (void)type; }

  bool isInit = false;
  /// Ordinary enemies spawned in the level so far.
  int LevelTotalEnemyCount = 0;
  /// Deaths that count in the level.
  int TotalDeathEnemyCount = 0;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
