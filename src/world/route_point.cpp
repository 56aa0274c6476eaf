#include "world/route_point.h"

#include "scene/schema.h"

namespace holdout {

void RoutePoint::Describe(Schema<RoutePoint>& schema) {
  schema.Field("number", &RoutePoint::number)
      .Field("ways", &RoutePoint::ways)
      .Field("waysDist", &RoutePoint::waysDist)
      .Field("wayEvent", &RoutePoint::wayEvent);
}

int RoutePoint::GetDistByPoint(const RoutePoint* target) const {
  for (size_t i = 0; i < ways.size() && i < waysDist.size(); ++i)
    if (ways[i].Get() == target) return waysDist[i];
  return 0;
}

void RouteGroup::Describe(Schema<RouteGroup>& schema) {
  schema.Field("waypoints", &RouteGroup::waypoints).Field("ShowDirect", &RouteGroup::ShowDirect);
}

}  // namespace holdout
