#include "world/route_point_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/qeth_debug.h"
#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {

RoutePointManager* RoutePointManager::Instance() {
  if (RoutePointManager* found = _Instance.Get()) return found;
  for (Node* root : Engine::Get().AllRoots()) {
    Node* holder = root->Name() == "EnemyRoutePoints" ? root : root->FindDeep("EnemyRoutePoints");
    if (RoutePointManager* registry = holder ? holder->GetComponent<RoutePointManager>() : nullptr) {
      registry->Init();
      return registry;
    }
  }
  return nullptr;
}

void RoutePointManager::Init() {
  if (_Instance) return;
  _Instance = this;
  std::vector<RoutePointBase*> markers;
  GetNode().GetComponentsInChildren(markers);
  for (RoutePointBase* marker : markers) marker->Init();
}

int RoutePointManager::AddPoint(RoutePointBase* point) {
  if (std::find(_routePoints.begin(), _routePoints.end(), Ref<RoutePointBase>(point)) != _routePoints.end())
    return -1;
  _routePoints.emplace_back(point);
  return static_cast<int>(_routePoints.size());
}

Node* RoutePointManager::GetPoint(RoutePointType type, int index) {
  for (const Ref<RoutePointBase>& point : _routePoints)
    if (point && point->Type() == type && point->RoutePointID == index) return &point->GetNode();
  Qeth_Debug::LogError(
      fmt::format("GetPoint failed! at type :{} , index :{}", static_cast<int>(type), index));
  return nullptr;
}

std::vector<RoutePointBase*> RoutePointManager::GetAllPoint(RoutePointType type) {
  std::vector<RoutePointBase*> found;
  for (const Ref<RoutePointBase>& point : _routePoints)
    if (point && point->Type() == type) found.push_back(point.Get());
  return found;
}

}  // namespace holdout
