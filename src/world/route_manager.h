#pragma once

#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class RouteGroup;
class RoutePoint;
template <class C>
class Schema;

/// The level's route groups, and the cheapest waypoint path through one of them.
class RouteManager final : public Component, public SceneInstance<RouteManager> {
 public:
  static constexpr const char* kInstanceName = "RouteManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<RouteManager>& schema);

  /// The waypoints from `start` to `end`, both included; the start alone when there is no path, and
  /// nothing when the group or a waypoint is out of range.
  std::vector<Node*> FindWay(int wayIndex, const Node* start, const Node* end);
  std::vector<Node*> FindWay(int wayIndex, int startID, int endID);
  /// Waypoint `index` of a group, -1 for its last; null when out of range.
  Node* GetPointByIndex(int wayIndex, int index);
  RoutePoint* GetWayPointByIndex(int wayIndex, int index);
  int GroupCount() const { return static_cast<int>(_routeGroup.size()); }

 protected:
  void Awake() override;

 private:
  RouteGroup* Group(int wayIndex) const;
  std::vector<Node*> Search(const RouteGroup& group, int start, int end, bool zeroDiagonal);

  std::vector<Ref<RouteGroup>> _routeGroup;
};

}  // namespace holdout
