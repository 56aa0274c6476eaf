#pragma once

#include <memory>
#include <vector>

#include "enemies/damage_type.h"
#include "enemies/enemy_hit_type.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_type.h"
#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class EnemyBase;
class EnemyProductor;
class Template;
struct EnemyData;
struct ItemData;
template <class C>
class Schema;

/// The game scene's enemy registry: it turns wave items into enemies, numbers them, counts their
/// deaths for the level's flow and answers the range queries of props, survivors and the tutorial.
class EnemyManager final : public Component, public SceneInstance<EnemyManager> {
 public:
  static constexpr const char* kInstanceName = "EnemyManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Warning;
  static void Describe(Schema<EnemyManager>& schema);

  /// Registered enemies, alive or dying, whose death is not yet reported.
  int EnemyCount() const;
  /// Readies the registry for the level, once per game scene.
  void Init();
  /// Spawns one wave item: an enemy, a timed spawner or a special prop.
  void ProductEnemy(const ItemData& data, const EnemyData& enemyData);
  /// Spawns another enemy's derivative at a position; it is counted nowhere.
  EnemyBase* ProductEnemy(EnemyType type, Vec3 position);
  /// Gives the enemy the next id and registers it.
  void Add(EnemyBase* target);
  void Add(EnemyProductor* target);
  void RemoveAllEnemyProductors();
  /// Unregisters a dead enemy, counts it unless it is a derivative, and books it into the replay.
  void EnemyDeath(EnemyBase* target, bool isDe);
  void SpecialEnemyDeath() { ++TotalDeathEnemyCount; }
  /// Unregisters and counts an enemy that left the level when its time ran out.
  void EnemyDeathByTimeLimit(EnemyBase* target);
  void ResetEnemyCountInWave() { enemyCountInWave = 0; }
  EnemyBase* GetEnemyByIndex(int index);
  EnemyBase* FindEnemyByID(int id);
  std::vector<EnemyBase*> FindEnemys(Vec3 pos, float range);
  EnemyBase* FindNearlyEnemy(Vec3 pos, float range);
  /// A head hit on every live enemy.
  void SendDamageToAllEnemy(float damgeBase, DamageType type);
  /// Applies one recorded hit or death of a replay.
  void SetEnemyDeath(int id, EnemyHitType DeathType, Vec2 pos, bool isDeath, float hp, float shHp);

  std::vector<std::shared_ptr<Template>> ZombieProductorTemplates;
  std::vector<std::shared_ptr<Template>> SpeicalProductTemplates;
  int LevelTotalEnemyCount = 0;
  int TotalDeathEnemyCount = 0;
  bool isInit = false;
  int enemyCountInWave = 0;
  float mapRate = 0;

 protected:
  void Awake() override { RegisterInstance(this); }
  void Update() override;

 private:
  /// Drops the enemies that were destroyed without a reported death.
  void Prune();
  void ProductSpecial(const ItemData& data);
  void ProductProductor(const ItemData& data, const EnemyData& enemyData);
  /// A new copy of the kind's template under the registry, or null (logged) when it cannot be made.
  EnemyBase* CloneEnemy(int type);

  std::vector<Ref<EnemyBase>> _enemys;
  std::vector<Ref<EnemyProductor>> _enemyProductors;
  int idCount = 0;
  float checkTimer = 0;
};

}  // namespace holdout
