/*
 * Finds paths through one route group at a time. Awake gathers the groups below this object, and
 * their order there is the `wayIndex` that callers pass. Both FindWay forms pick a group and let
 * Search turn its waypoints into a cost matrix, which DijkstraRoteFind solves; the resulting
 * numbers are then turned back into nodes.
 */
#include "world/route_manager.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/dijkstra_rote_find.h"
#include "world/route_point.h"

namespace holdout {

void RouteManager::Describe(Schema<RouteManager>&) {}

void RouteManager::Awake() {
  RegisterInstance(this);
  std::vector<RouteGroup*> groups;
  GetNode().GetComponentsInChildren(groups);
  _routeGroup.assign(groups.begin(), groups.end());
  // Each group sits at its own small depth.
  for (size_t i = 0; i < groups.size(); ++i) {
    // With groups "a-b" and "c" in that order, the first moves by +0.01 in z and the second by
    // -0.02, so no two groups get the same shift.
    Node& node = groups[i]->GetNode();
    const float offset = 0.01f * static_cast<float>(i + 1);
    node.Translate({0, 0, node.Name().find('-') != std::string::npos ? offset : -offset});
  }
}

RouteGroup* RouteManager::Group(int wayIndex) const {
  if (wayIndex < 0 || wayIndex >= GroupCount()) {
    Qeth_Debug::LogError(fmt::format("route group {} out of line", wayIndex));
    return nullptr;
  }
  return _routeGroup[static_cast<size_t>(wayIndex)].Get();
}

std::vector<Node*> RouteManager::FindWay(int wayIndex, const Node* start, const Node* end) {
  const RoutePoint* from = start ? start->GetComponent<RoutePoint>() : nullptr;
  const RoutePoint* to = end ? end->GetComponent<RoutePoint>() : nullptr;
  if (!from || !to) return {};
  const RouteGroup* group = Group(wayIndex);
  // This form leaves the diagonal at INFINITY_COST, while the form taking numbers sets it to 0.
  return group ? Search(*group, from->number, to->number, false) : std::vector<Node*>{};
}

std::vector<Node*> RouteManager::FindWay(int wayIndex, int startID, int endID) {
  const RouteGroup* group = Group(wayIndex);
  if (!group) return {};
  std::vector<Node*> path = Search(*group, startID, endID, true);
  std::vector<std::string> numbers;
  numbers.reserve(path.size());
  for (const Node* node : path) numbers.push_back(std::to_string(node->GetComponent<RoutePoint>()->number));
  Qeth_Debug::Log(fmt::format("{}", fmt::join(numbers, ",")));
  return path;
}

// Row and column mean different things at the source: the row is a waypoint's place in the list,
// the column is the neighbour's `number`. The two agree only while every waypoint's `number`
// equals its place in the group.
std::vector<Node*> RouteManager::Search(const RouteGroup& group, int start, int end, bool zeroDiagonal) {
  const auto size = group.waypoints.size();
  std::vector<std::vector<int>> matrix(size, std::vector<int>(size, DataManager::INFINITY_COST));
  if (zeroDiagonal)
    for (size_t i = 0; i < size; ++i) matrix[i][i] = 0;
  for (size_t i = 0; i < size; ++i) {
    const Node* node = group.waypoints[i].Get();
    const RoutePoint* point = node ? node->GetComponent<RoutePoint>() : nullptr;
    if (!point) continue;
    // An edge counts only if it has both a target and a weight, so the shorter list sets the
    // limit.
    for (size_t k = 0; k < point->ways.size() && k < point->waysDist.size(); ++k) {
      const RoutePoint* next = point->ways[k].Get();
      if (!next || next->number < 0 || next->number >= static_cast<int>(size)) continue;
      if (zeroDiagonal && next->number == static_cast<int>(i))
        Qeth_Debug::LogError("route point " + std::to_string(i) + "to itself isnt 0");
      // Edges go one way: point 0 with ways to 1 and 2 and weights 5 and 9 fills [0][1] and
      // [0][2], while [1][0] stays at INFINITY_COST unless point 1 lists 0 itself. If a neighbour
      // is listed twice, the later weight wins.
      matrix[i][static_cast<size_t>(next->number)] = point->waysDist[k];
    }
  }
  return WaypointsOf(group.waypoints, DijkstraRoteFind::FindPath(matrix, start, end));
}

Node* RouteManager::GetPointByIndex(int wayIndex, int index) {
  const RouteGroup* group = Group(wayIndex);
  return group ? WaypointAt(group->waypoints, index) : nullptr;
}

RoutePoint* RouteManager::GetWayPointByIndex(int wayIndex, int index) {
  const RouteGroup* group = Group(wayIndex);
  // Unlike GetPointByIndex, -1 is an error here and gives null.
  const Node* node = group ? WaypointInside(group->waypoints, index, "input erroe index") : nullptr;
  return node ? node->GetComponent<RoutePoint>() : nullptr;
}

}  // namespace holdout
