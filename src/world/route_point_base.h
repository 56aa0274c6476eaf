#pragma once

#include "scene/component.h"
#include "scene/enum_names.h"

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

template <>
struct EnumNames<RoutePointType> {
  static constexpr EnumName<RoutePointType> kNames[] = {
      {"EnemyStartPoint", RoutePointType::EnemyStartPoint},
      {"JumpFallPoint", RoutePointType::JumpFallPoint},
      {"DownFallPoint", RoutePointType::DownFallPoint},
      {"SpecialPoint", RoutePointType::SpecialPoint},
      {"TrunPoint", RoutePointType::TrunPoint},
      {"JumpPointA", RoutePointType::JumpPointA},
      {"JumpPointB", RoutePointType::JumpPointB},
      {"BlinkPointA", RoutePointType::BlinkPointA},
      {"BlinkPointB", RoutePointType::BlinkPointB},
      {"EnemyAttackPoint", RoutePointType::EnemyAttackPoint},
      {"SurvivorStartPoint", RoutePointType::SurvivorStartPoint},
      {"CameraStartPoint", RoutePointType::CameraStartPoint},
      {"NGPoint", RoutePointType::NGPoint},
  };
};

/// A marker of the level: a kind and a number within it.
class RoutePointBase : public Component {
 public:
  static void Describe(Schema<RoutePointBase>& schema);

  RoutePointType Type() const { return _type; }

  int RoutePointID = 0;
  int ID = 0;

 protected:
  RoutePointType _type = RoutePointType::EnemyStartPoint;
};

/// Where the camera rig stands when the level starts.
class CameraStartPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<CameraStartPoint>& schema);

 protected:
  void OnEnable() override { _type = RoutePointType::CameraStartPoint; }
};

}  // namespace holdout
