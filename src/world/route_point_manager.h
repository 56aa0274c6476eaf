#pragma once

#include <string>

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class SurvivorBase;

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
      {"NGPoint", RoutePointType::NGPoint}};
};

/// A level marker: its kind and its number.
class RoutePointBase : public Component {
 public:
  static void Describe(Schema<RoutePointBase>& schema);

  RoutePointType _type = RoutePointType::EnemyStartPoint;
  int RoutePointID = 0;
};

/// Where zombies stand to strike a survivor.
class EnemyAttackPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<EnemyAttackPoint>& schema);

  Ref<SurvivorBase> SurvivorOwner;
};

/// The level's marker registry.
class RoutePointManager {
 public:
  static RoutePointManager& Instance();

  /// The first shown marker of that kind and number, or null after an error.
  RoutePointBase* GetPoint(RoutePointType type, int index) const;
};

}  // namespace holdout
