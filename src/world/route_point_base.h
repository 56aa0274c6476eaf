#pragma once

#include "world/object_base.h"

namespace holdout {

template <class C>
class Schema;

/// The kinds of level marker.
enum class RoutePointType {
  EnemyStartPoint = 0,
  JumpFallPoint = 1,
  DownFallPoint = 2,
  SpecialPoint = 3,
  TrunPoint = 4,
  JumpPointA = 5,
  JumpPointB = 6,
  BlinkPointA = 7,
  BlinkPointB = 8,
  EnemyAttackPoint = 9,
  SurvivorStartPoint = 10,
  CameraStartPoint = 11,
  NGPoint = 12,
};

/// A marker of the level: a kind and a number within it, registered with the marker registry.
class RoutePointBase : public ObjectBase {
 public:
  static void Describe(Schema<RoutePointBase>& schema);

  RoutePointType Type() const { return _type; }
  /// Registers the marker with the level's registry.
  void Init();

  int RoutePointID = 0;

 protected:
  RoutePointType _type = RoutePointType::EnemyStartPoint;
};

}  // namespace holdout
