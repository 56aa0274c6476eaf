#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// A numbered waypoint of a route group, with directed, weighted edges to its neighbours.
class RoutePoint final : public Component {
 public:
  static void Describe(Schema<RoutePoint>& schema);

  /// The weight of the edge to `target`; 0 when there is none.
  int GetDistByPoint(const RoutePoint* target) const;

  int number = 0;
  std::vector<Ref<RoutePoint>> ways;
  std::vector<int> waysDist;
  std::vector<std::string> wayEvent;
};

/// Waypoint `index` of a group, -1 for its last; null after "out of waypoint line".
Node* WaypointAt(const std::vector<Ref<Node>>& waypoints, int index);
/// Waypoint `index`, which must lie inside the group (-1 is not the last here); null after logging
/// `outside` when it does not.
const Node* WaypointInside(const std::vector<Ref<Node>>& waypoints, int index, std::string_view outside);
/// The waypoints of a path of numbers, in its order.
std::vector<Node*> WaypointsOf(const std::vector<Ref<Node>>& waypoints, const std::vector<int>& numbers);

/// One route group: its waypoints in number order.
class RouteGroup final : public Component {
 public:
  static void Describe(Schema<RouteGroup>& schema);

  std::vector<Ref<Node>> waypoints;
  bool ShowDirect = false;
};

}  // namespace holdout
