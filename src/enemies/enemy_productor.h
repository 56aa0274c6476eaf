#pragma once

#include <vector>

#include "data/all_level_data.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// A timed spawner: a wave item of kind 102, 104 or 105 that keeps spawning zombies at random
/// intervals until it has made its count.
class EnemyProductor final : public Component {
 public:
  static void Describe(Schema<EnemyProductor>&) {}

  /// Takes a copy of the item, so that the level's own record keeps its spawner kind.
  virtual void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                    int baseOrderCount);
  /// One spawn.
  void Product();
  /// The first record of that kind in the enemy table, or null.
  const EnemyData* GetEnemyDataByType(int type) const;
  /// The kinds a timed spawner of this kind spawns; none for any other kind.
  static std::vector<int> ProducedKinds(int spawnerType);

  int startType = 0;
  ItemData data;
  EnemyData enemyData;
  int totalCount = 0;
  float invoke = 0;
  float addFloat = 0;
  float minusFloat = 0;
  int currCount = 0;
  float invokeTimer = 0;
  float nextInovke = 0;
  std::vector<EnemyData> enemyInfos;

 protected:
  void Start() override { Product(); }
  void Update() override;

 private:
  /// The kind the next spawn takes, or 0 for a spawner kind that spawns nothing.
  int NextKind() const;
};

}  // namespace holdout
