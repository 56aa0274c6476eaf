#include "world/enemy_start_point.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void EnemyStartPoint::Describe(Schema<EnemyStartPoint>& schema) {
  schema.Inherit<RoutePointBase>();
  schema.Field("StartLayer", &EnemyStartPoint::StartLayer);
  schema.Field("needWait", &EnemyStartPoint::needWait);
  schema.Field("isStation", &EnemyStartPoint::isStation);
}

void SpecialEnemyStartPoint::Describe(Schema<SpecialEnemyStartPoint>& schema) {
  schema.Inherit<EnemyStartPoint>();
  schema.Field("StartPoint", &SpecialEnemyStartPoint::StartPoint);
  schema.Field("EndPoint", &SpecialEnemyStartPoint::EndPoint);
  schema.Field("SpecialTpye", &SpecialEnemyStartPoint::SpecialTpye);
}

Vec3 SpecialEnemyStartPoint::GetRandomPos() {
  const Vec3 from = StartPoint->Position();
  const Vec3 to = EndPoint->Position();
  const float x = GetRandom(from.x, to.x);
  const float y = GetRandom(from.y, to.y);
  return {x, y, from.z};
}

}  // namespace holdout
