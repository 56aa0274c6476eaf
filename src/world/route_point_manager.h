#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/ref.h"
#include "world/route_point_base.h"

namespace holdout {

template <class C>
class Schema;

/// The mounted level's marker registry: every marker in registration order, found by kind and number.
class RoutePointManager final : public Component {
 public:
  static void Describe(Schema<RoutePointManager>&) {}

  /// The registry; while none is set, the one on the level's "EnemyRoutePoints" object.
  static RoutePointManager* Instance();
  /// Becomes the registry and registers every active marker at and below its node, depth first.
  void Init();
  /// The new list length, or -1 for a marker already listed.
  int AddPoint(RoutePointBase* point);
  /// The first marker of that kind and number; nothing, with an error, when none matches.
  Node* GetPoint(RoutePointType type, int index);
  std::vector<RoutePointBase*> GetAllPoint(RoutePointType type);

 private:
  static inline Ref<RoutePointManager> _Instance;
  std::vector<Ref<RoutePointBase>> _routePoints;
};

}  // namespace holdout
