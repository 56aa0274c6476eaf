#pragma once

#include "enemies/enemy_part.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class RoutePoint;
struct SurvivorData;
template <class C>
class Schema;

enum class SurvivorType { NORMAL_SURVIVOR = 0, SOIDIER_SURVIVOR = 1, PLAYEER = 2 };

/// The model of every survivor, the gunner first: health, death and his place on the route graph.
class SurvivorBase : public Component {
 public:
  static void Describe(Schema<SurvivorBase>& schema);

  /// Set-up from the level's record: joins the survivor manager.
  virtual void Init(const SurvivorData& data);
  /// The single damage entry; the kind of damage does not change the result.
  virtual void GetHit(float damage, DamageType damageType);
  /// The reaction to a hit; in the base, the death test.
  virtual void HitAnima();

  float HP() const { return _hp; }
  bool IsDeath() const { return _isDeath; }
  RoutePoint* StartPoint() const { return _startPoint.Get(); }
  RoutePoint* EndPoint() const { return _endPoint.Get(); }

  float _hp = 0;
  float MinHP = 0;
  float _maxHP = -100;
  SurvivorType _type = SurvivorType::NORMAL_SURVIVOR;
  bool _isDeath = false;
  float _beHitTimer = 0;
  Ref<Node> _headPoint;
  Ref<RoutePoint> _startPoint;
  Ref<RoutePoint> _endPoint;
  int routeIndex = 0;
  bool readyToWork = false;
};

}  // namespace holdout
