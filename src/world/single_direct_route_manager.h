#pragma once

#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// A waypoint with a single successor.
class SingleDirectRoutePoint final : public Component {
 public:
  static void Describe(Schema<SingleDirectRoutePoint>& schema);

  int number = 0;
  Ref<SingleDirectRoutePoint> wayPoint;
};

/// A group of single-successor waypoints, in number order.
class SingleDirectRouteGroup final : public Component {
 public:
  static void Describe(Schema<SingleDirectRouteGroup>& schema);

  std::vector<Ref<Node>> waypoints;
  bool ShowDirect = false;
};

/// Routes whose waypoints each lead to one next waypoint, every step costing 1. The manager never
/// registers itself nor collects its groups, so no level reaches it.
class SingleDirectRouteManager final : public Component, public SceneInstance<SingleDirectRouteManager> {
 public:
  static constexpr const char* kInstanceName = "SingleDirectRouteManage";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<SingleDirectRouteManager>&) {}

  std::vector<Node*> FindWay(int wayIndex, const Node* start, const Node* end) const;
  Node* GetPointByIndex(int wayIndex, int index) const;
  SingleDirectRoutePoint* GetWayPointByIndex(int wayIndex, int index) const;

 private:
  SingleDirectRouteGroup* Group(int wayIndex) const;

  std::vector<Ref<SingleDirectRouteGroup>> _routeGroup;
};

}  // namespace holdout
