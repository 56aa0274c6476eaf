#pragma once

#include "data/all_level_data.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// The model of every enemy: set up from a wave item and its enemy record, it registers with the
/// enemy registry, takes hits and reports its death there.
class EnemyBase : public Component {
 public:
  static void Describe(Schema<EnemyBase>& schema);

  /// The set-up from a wave item: health from the record and the level's factor, then registration.
  virtual void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                    int baseOrderCount);
  /// The single damage entry: 1 when the hit kills, 0 when the enemy lives on, -1 when it was dead.
  virtual int GetHit(EnemyPart part, float damage, Vec3 pos, Vec3 dirct, float power, DamageType damageType);

  bool IsDeath() const { return _isDeath; }
  float HP() const { return _hp; }

  int ID = 0;
  int type = 1;

 protected:
  float _hp = 30;
  float _maxHP = 30;
  bool _isDeath = false;
};

}  // namespace holdout
