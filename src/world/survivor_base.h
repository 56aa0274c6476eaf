#pragma once

#include <string>

#include "data/all_level_data.h"
#include "enemies/enemy_part.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The kinds of survivor.
enum class SurvivorType { NORMAL_SURVIVOR = 0, SOIDIER_SURVIVOR = 1, PLAYEER = 2 };

/// A survivor the zombies hunt: health, hits and death. The gunner is one.
class SurvivorBase : public Component {
 public:
  static void Describe(Schema<SurvivorBase>& schema);

  /// Joins the survivor manager and takes the record's route.
  virtual void Init(SurvivorData data);
  virtual void SetSelfActive() {}
  virtual void SetSelfUnActive() {}
  /// Lowers the health of a living survivor and lets it react.
  virtual void GetHit(float damage, DamageType damageType);
  virtual void HitAnima() {}
  virtual void MoveTo(int routeIndex) { (void)routeIndex; }

  bool IsDeath() const { return _isDeath; }
  float HP() const { return _hp; }
  float MaxHP() const { return _maxHP; }

  bool readyToWork = false;
  float MinHP = 0;

 protected:
  float _hp = 20;
  float _maxHP = 20;
  float _damage = 0;
  SurvivorType _type = SurvivorType::NORMAL_SURVIVOR;
  bool _isDeath = false;
  float _beHitTimer = 0;
  int _routeIndex = 1;
};

}  // namespace holdout
