#pragma once

#include "scene/enum_names.h"
#include "world/route_point_base.h"

namespace holdout {

class MovingCranePlatform;

/// Where a route's enemies come in; its number is their route index.
class EnemyStartPoint : public RoutePointBase {
 public:
  static void Describe(Schema<EnemyStartPoint>& schema);
  EnemyStartPoint() : RoutePointBase(RoutePointType::EnemyStartPoint) {}

  /// Makes this a station where enemies wait for the crane platform.
  void ChangeToStation(Ref<MovingCranePlatform> carrier, int routeID, int startLayer);
  bool NeedWait() const { return needWait; }
  bool IsStation() const { return isStation; }
  MovingCranePlatform* Platform() const { return platform.Get(); }

  /// The draw layer of the enemies that start here.
  int StartLayer = 1;
  bool needWait = false;
  bool isStation = false;
  Ref<MovingCranePlatform> platform;
};

/// How enemies enter from a start box.
enum class SpecialEnemyStartPointType {
  NormalEnemyStartPoint = 0,
  NoParticalEnemyStartPoint = 1,
  ParachuteEnemyStartPoint = 2,
  TombstoneEnemyStartPoint = 3,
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

/// A start marker with a box: enemies and dropped props appear at a drawn point inside it.
class SpecialEnemyStartPoint final : public EnemyStartPoint {
 public:
  static void Describe(Schema<SpecialEnemyStartPoint>& schema);

  /// A point of the box from two of the marker's recorded draws, x first; z of the start corner.
  Vec3 GetRandomPos();

  Ref<Node> StartPoint;
  Ref<Node> EndPoint;
  SpecialEnemyStartPointType SpecialTpye = SpecialEnemyStartPointType::NormalEnemyStartPoint;
};

}  // namespace holdout
