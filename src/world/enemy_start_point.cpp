/*
 * Sets up the markers where enemies enter, either as crane stations or as boxes that yield a
 * random position.
 */
#include "world/enemy_start_point.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void EnemyStartPoint::Describe(Schema<EnemyStartPoint>& schema) {
  schema.Inherit<RoutePointBase>()
      .Field("StartLayer", &EnemyStartPoint::StartLayer)
      .Field("needWait", &EnemyStartPoint::needWait)
      .Field("isStation", &EnemyStartPoint::isStation);
}

// Sets both flags together with the carrier, so a marker reported as a station also has its
// platform and its waiting rule.
void EnemyStartPoint::ChangeToStation(Ref<MovingCranePlatform> carrier, int routeID, int startLayer) {
  RoutePointID = routeID;
  StartLayer = startLayer;
  needWait = true;
  isStation = true;
  platform = carrier;
}

void SpecialEnemyStartPoint::Describe(Schema<SpecialEnemyStartPoint>& schema) {
  schema.Inherit<EnemyStartPoint>()
      .Field("StartPoint", &SpecialEnemyStartPoint::StartPoint)
      .Field("EndPoint", &SpecialEnemyStartPoint::EndPoint)
      .Field("SpecialTpye", &SpecialEnemyStartPoint::SpecialTpye);
}

// Both corner nodes must be set. Corners (2, 1, 5) and (6, 3, 9) draw x from 2 and 6, y from 1 and
// 3, and keep z at 5.
Vec3 SpecialEnemyStartPoint::GetRandomPos() {
  const Vec3 start = StartPoint->Position();
  const Vec3 end = EndPoint->Position();
  const float x = GetRandom(start.x, end.x);
  const float y = GetRandom(start.y, end.y);
  return {x, y, start.z};
}

}  // namespace holdout
