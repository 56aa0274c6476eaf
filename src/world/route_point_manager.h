#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/ref.h"
#include "world/route_point_base.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The marker registry of the mounted level, on its object named "EnemyRoutePoints".
class RoutePointManager final : public Component {
 public:
  static void Describe(Schema<RoutePointManager>& schema);

  /// The registry of the mounted level; null before one has been set up.
  static RoutePointManager* Instance() { return _Instance.Get(); }

  /// Becomes the registry and lists every active marker at and below its object, depth first.
  void Init();
  /// The first listed marker of that kind and number; null, with the error, when there is none.
  Node* GetPoint(RoutePointType type, int index) const;

 private:
  static inline Ref<RoutePointManager> _Instance;
  std::vector<Ref<RoutePointBase>> _points;
};

}  // namespace holdout
