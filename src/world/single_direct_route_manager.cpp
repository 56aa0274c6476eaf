/*
 * Finds paths through groups of waypoints in which a point names at most one successor. FindWay
 * turns a group's links into a square cost matrix, gives it to DijkstraRoteFind and maps the
 * resulting numbers back to nodes, while the two lookups resolve an index inside a group. All
 * three go through Group, so a bad group index ends in an empty or null result.
 */
#include "world/single_direct_route_manager.h"

#include "data/data_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/dijkstra_rote_find.h"
#include "world/route_point.h"

namespace holdout {

void SingleDirectRoutePoint::Describe(Schema<SingleDirectRoutePoint>& schema) {
  schema.Field("number", &SingleDirectRoutePoint::number)
      .Field("wayPoint", &SingleDirectRoutePoint::wayPoint);
}

void SingleDirectRouteGroup::Describe(Schema<SingleDirectRouteGroup>& schema) {
  schema.Field("waypoints", &SingleDirectRouteGroup::waypoints)
      .Field("ShowDirect", &SingleDirectRouteGroup::ShowDirect);
}

SingleDirectRouteGroup* SingleDirectRouteManager::Group(int wayIndex) const {
  if (wayIndex < 0 || wayIndex >= static_cast<int>(_routeGroup.size())) {
    Qeth_Debug::LogError("route group " + std::to_string(wayIndex) + " out of line");
    return nullptr;
  }
  return _routeGroup[static_cast<size_t>(wayIndex)].Get();
}

std::vector<Node*> SingleDirectRouteManager::FindWay(int wayIndex, const Node* start, const Node* end) const {
  const auto* from = start ? start->GetComponent<SingleDirectRoutePoint>() : nullptr;
  const auto* to = end ? end->GetComponent<SingleDirectRoutePoint>() : nullptr;
  const SingleDirectRouteGroup* group = Group(wayIndex);
  if (!from || !to || !group) return {};
  const auto size = group->waypoints.size();
  // Every pair starts as unconnected. Links are one-way: if the point in slot 2 leads to number 3,
  // only matrix[2][3] becomes 1, and matrix[3][2] keeps INFINITY_COST.
  std::vector<std::vector<int>> matrix(size, std::vector<int>(size, DataManager::INFINITY_COST));
  for (size_t i = 0; i < size; ++i) {
    const Node* node = group->waypoints[i].Get();
    const auto* point = node ? node->GetComponent<SingleDirectRoutePoint>() : nullptr;
    const SingleDirectRoutePoint* next = point ? point->wayPoint.Get() : nullptr;
    // The row is the slot in waypoints but the column is the successor's own number, so slots and
    // numbers must agree. A successor numbered outside the group would index past the row and is
    // left unconnected.
    if (next && next->number >= 0 && next->number < static_cast<int>(size))
      matrix[i][static_cast<size_t>(next->number)] = 1;
  }
  return WaypointsOf(group->waypoints, DijkstraRoteFind::FindPath(matrix, from->number, to->number));
}

Node* SingleDirectRouteManager::GetPointByIndex(int wayIndex, int index) const {
  const SingleDirectRouteGroup* group = Group(wayIndex);
  return group ? WaypointAt(group->waypoints, index) : nullptr;
}

SingleDirectRoutePoint* SingleDirectRouteManager::GetWayPointByIndex(int wayIndex, int index) const {
  const SingleDirectRouteGroup* group = Group(wayIndex);
  const Node* node = group ? WaypointInside(group->waypoints, index, "input error index") : nullptr;
  return node ? node->GetComponent<SingleDirectRoutePoint>() : nullptr;
}

}  // namespace holdout
