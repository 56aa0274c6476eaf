#pragma once

#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/route_point_base.h"

namespace holdout {

class MovingCranePlatform;
template <class C>
class Schema;

/// Where the enemies of a route start; its number is their route index.
class EnemyStartPoint : public RoutePointBase {
 public:
  static void Describe(Schema<EnemyStartPoint>& schema);

  int StartLayer = 1;
  bool needWait = false;
  bool isStation = false;
  Ref<MovingCranePlatform> platform;

 protected:
  void OnEnable() override { _type = RoutePointType::EnemyStartPoint; }
};

enum class SpecialEnemyStartPointType {
  NormalEnemyStartPoint = 0,
  NoParticalEnemyStartPoint = 1,
  ParachuteEnemyStartPoint = 2,
  TombstoneEnemyStartPoint = 3,
};

/// A start marker with a spawn box, for enemies that drop in by parachute or rise from a grave.
class SpecialEnemyStartPoint final : public EnemyStartPoint {
 public:
  static void Describe(Schema<SpecialEnemyStartPoint>& schema);

  /// A point of the box, from the marker's own recorded draws: x, then y.
  Vec3 GetRandomPos();

  Ref<Node> StartPoint;
  Ref<Node> EndPoint;
  SpecialEnemyStartPointType SpecialTpye = SpecialEnemyStartPointType::NormalEnemyStartPoint;
};

template <>
struct EnumNames<SpecialEnemyStartPointType> {
  static constexpr EnumName<SpecialEnemyStartPointType> kNames[] = {
      {"NormalEnemyStartPoint", SpecialEnemyStartPointType::NormalEnemyStartPoint},
      {"NoParticalEnemyStartPoint", SpecialEnemyStartPointType::NoParticalEnemyStartPoint},
      {"ParachuteEnemyStartPoint", SpecialEnemyStartPointType::ParachuteEnemyStartPoint},
      {"TombstoneEnemyStartPoint", SpecialEnemyStartPointType::TombstoneEnemyStartPoint},
  };
};

}  // namespace holdout
