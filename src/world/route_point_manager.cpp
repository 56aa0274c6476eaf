#include "world/route_point_manager.h"

#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void RoutePointBase::Describe(Schema<RoutePointBase>& schema) {
  schema.Field("RoutePointID", &RoutePointBase::RoutePointID);
}

void CameraStartPoint::Describe(Schema<CameraStartPoint>& schema) { schema.Inherit<RoutePointBase>(); }

void RoutePointManager::Describe(Schema<RoutePointManager>&) {}

void RoutePointManager::Init() {
  if (_Instance) return;
  _Instance = Ref<RoutePointManager>(this);
  std::vector<RoutePointBase*> markers;
  GetNode().GetComponentsInChildren(markers);
  for (RoutePointBase* marker : markers) {
    marker->ID = static_cast<int>(_points.size());
    _points.emplace_back(marker);
  }
}

Node* RoutePointManager::GetPoint(RoutePointType type, int index) const {
  for (const Ref<RoutePointBase>& marker : _points)
    if (marker && marker->Type() == type && marker->RoutePointID == index) return &marker->GetNode();
  Qeth_Debug::LogError("GetPoint failed! at type :" + std::string(NameOf(type)) +
                       " , index :" + std::to_string(index));
  return nullptr;
}

}  // namespace holdout
