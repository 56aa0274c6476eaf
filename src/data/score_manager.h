#pragma once

#include "enemies/enemy_part.h"
#include "framework/scene_instance.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The sink of every shot's outcome: hits, head shots and kill combos on the game manager's counters.
class ScoreManager final : public Component, public SceneInstance<ScoreManager> {
 public:
  static constexpr const char* kInstanceName = "ScoreManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<ScoreManager>&) {}

  /// `isDeath`: -1 a miss or an enemy already dead, 0 a hit, 1 a kill.
  void GetShoot(EnemyPart part, int isDeath);

  int comboCount = 0;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
