#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class MoveWith;
class RoutePointManager;
class SpwanPoint;
template <class C>
class Schema;

/// The root of a level object: its scenery that follows the camera, the box the camera shows, and
/// its marker registry.
class LevelVIew final : public Component {
 public:
  static void Describe(Schema<LevelVIew>& schema);

  /// The level's marker registry, looked up below the level once; null, with the error, when the
  /// level has none.
  RoutePointManager* GetRoutePointManager();

  std::vector<Ref<MoveWith>> FollowPart;
  Ref<SpwanPoint> SpawnArea;

 private:
  Ref<RoutePointManager> routePointManager;
};

}  // namespace holdout
