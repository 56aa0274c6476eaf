#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/route_point_base.h"

namespace holdout {

template <class C>
class Schema;

/// The mounted level's marker registry: every marker in registration order, found by kind and number
/// or by distance. It lives on the level's "EnemyRoutePoints" object and dies with the level.
class RoutePointManager final : public Component {
 public:
  static constexpr const char* kObjectName = "EnemyRoutePoints";
  static void Describe(Schema<RoutePointManager>&) {}

  /// The registry of the mounted level; while none is set, the one on "EnemyRoutePoints", set up now.
  static RoutePointManager* Instance();

  /// Becomes the registry and registers the active markers at and below its object, parents first.
  void Init();
  /// -1 for a marker already listed, else the new count.
  int AddPoint(RoutePointBase* point);
  void RemovePoint(const RoutePointBase* point);

  /// The first listed marker of that kind and number; null after an error.
  Node* GetPoint(RoutePointType type, int index) const;
  std::vector<RoutePointBase*> GetAllPoint(RoutePointType type) const;
  /// The first listed marker of that kind strictly within `range` of `pos`, in x and y.
  RoutePointBase* GetPointByDistance(RoutePointType type, float range, const Vec3& pos) const;
  /// As GetPointByDistance, and left of `pos`.
  RoutePointBase* GetPointByDistanceRigtht(RoutePointType type, float range, const Vec3& pos) const;
  /// The first attack marker with a survivor owner strictly within `range`.
  RoutePointBase* GetSurvivorPointByDistance(float range, const Vec3& pos) const;

  int TotalCount() const { return totalCount; }

 private:
  template <class Accept>
  RoutePointBase* FirstWithin(RoutePointType type, float range, const Vec3& pos, Accept accept) const;

  static inline Ref<RoutePointManager> instance_;
  std::vector<Ref<RoutePointBase>> _routePoints;
  int totalCount = 0;
};

}  // namespace holdout
