#pragma once

#include "data/all_level_data.h"
#include "enemies/enemy_part.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The model of every survivor: health, its lowest point in the level, death, and where on the
/// routes it is headed.
class SurvivorBase : public Component {
 public:
  static void Describe(Schema<SurvivorBase>& schema);

  /// The set-up from the level's survivor record: full health, then registration.
  virtual void Init(const SurvivorData& data);
  virtual void GetHit(float damage, DamageType damageType);
  /// Sends the survivor towards a waypoint of its route group.
  virtual void MoveTo(int routeIndex) { _targetPoint = routeIndex; }
  /// The level is over, won or lost.
  void GetWin() {}

  bool IsDeath() const { return _isDeath; }
  float HP() const { return _hp; }
  int TargetPoint() const { return _targetPoint; }

  float MinHP = 0;
  float _maxHP = 40;

 protected:
  float _hp = 0;
  bool _isDeath = false;
  int _targetPoint = 0;
};

}  // namespace holdout
