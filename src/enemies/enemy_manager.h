#pragma once

#include <vector>

#include "data/all_level_data.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class EnemyBase;
template <class C>
class Schema;

/// The game scene's enemy registry: it spawns the enemies of the waves and counts their deaths.
class EnemyManager final : public Component, public SceneInstance<EnemyManager> {
 public:
  static constexpr const char* kInstanceName = "EnemyManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<EnemyManager>&) {}

  /// Readies the registry for the level, once per game scene.
  void Init();
  /// Spawns one wave item: an enemy of its kind, set up from the record.
  void ProductEnemy(const ItemData& data, const EnemyData& enemyData);
  /// Gives the enemy its id and registers it.
  void Add(EnemyBase* target);
  /// Unregisters a dead enemy; unless it is a derivative, counts it and tells the game flow.
  void EnemyDeath(EnemyBase* target, bool isDe);
  /// A special wave item counts as one death as it is spawned.
  void SpecialEnemyDeath() { ++TotalDeathEnemyCount; }
  void ResetEnemyCountInWave() { enemyCountInWave = 0; }
  /// Removes every timed spawner at once.
  void RemoveAllEnemyProductors() {}
  /// A head hit of `damgeBase` times the level's factor on every live enemy.
  void SendDamageToAllEnemy(float damgeBase, DamageType type);
  /// Registered enemies, alive or dying but not yet reported.
  int EnemyCount() const { return static_cast<int>(_enemys.size()); }

  /// Ordinary enemies spawned in the level so far.
  int LevelTotalEnemyCount = 0;
  /// Deaths that count in the level.
  int TotalDeathEnemyCount = 0;
  bool isInit = false;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::vector<Ref<EnemyBase>> _enemys;
  int enemyCountInWave = 0;
  int idCount = 0;
};

}  // namespace holdout
