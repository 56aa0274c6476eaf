/*
 * Holds the lookups that route groups share. Edges are read from two parallel lists, and waypoints
 * are fetched by index, either with -1 standing for the last or with strict bounds.
 */
#include "world/route_point.h"

#include "framework/qeth_debug.h"
#include "scene/schema.h"

namespace holdout {

void RoutePoint::Describe(Schema<RoutePoint>& schema) {
  schema.Field("number", &RoutePoint::number)
      .Field("ways", &RoutePoint::ways)
      .Field("waysDist", &RoutePoint::waysDist)
      .Field("wayEvent", &RoutePoint::wayEvent);
}

int RoutePoint::GetDistByPoint(const RoutePoint* target) const {
  // `ways` and `waysDist` are paired by position, and the first match wins. A result of 0 may also
  // be a real edge of weight 0.
  for (size_t i = 0; i < ways.size() && i < waysDist.size(); ++i)
    if (ways[i].Get() == target) return waysDist[i];
  return 0;
}

void RouteGroup::Describe(Schema<RouteGroup>& schema) {
  schema.Field("waypoints", &RouteGroup::waypoints).Field("ShowDirect", &RouteGroup::ShowDirect);
}

Node* WaypointAt(const std::vector<Ref<Node>>& waypoints, int index) {
  const int n = static_cast<int>(waypoints.size());
  // With 4 waypoints, -1 becomes 3, while -2 and 4 are refused. In an empty group -1 stays -1 and
  // is refused too.
  if (index == -1) index = n - 1;
  if (index < 0 || index >= n) {
    Qeth_Debug::LogError("out of waypoint line");
    return nullptr;
  }
  return waypoints[static_cast<size_t>(index)].Get();
}

const Node* WaypointInside(const std::vector<Ref<Node>>& waypoints, int index, std::string_view outside) {
  if (index < 0 || index >= static_cast<int>(waypoints.size())) {
    Qeth_Debug::LogError(outside);
    return nullptr;
  }
  return waypoints[static_cast<size_t>(index)].Get();
}

std::vector<Node*> WaypointsOf(const std::vector<Ref<Node>>& waypoints, const std::vector<int>& numbers) {
  std::vector<Node*> path;
  path.reserve(numbers.size());
  // The numbers are used as indices without a check, so they must come from a path over this same
  // list.
  for (const int number : numbers) path.push_back(waypoints[static_cast<size_t>(number)].Get());
  return path;
}

}  // namespace holdout
