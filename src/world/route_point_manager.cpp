#include "world/route_point_manager.h"

#include <vector>

#include "framework/qeth_debug.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "world/survivor_base.h"

namespace holdout {

void RoutePointBase::Describe(Schema<RoutePointBase>& schema) {
  schema.Field("_type", &RoutePointBase::_type);
  schema.Field("RoutePointID", &RoutePointBase::RoutePointID);
}

void EnemyAttackPoint::Describe(Schema<EnemyAttackPoint>& schema) {
  schema.Inherit<RoutePointBase>();
  schema.Field("SurvivorOwner", &EnemyAttackPoint::SurvivorOwner);
}

RoutePointManager& RoutePointManager::Instance() {
  static RoutePointManager instance;
  return instance;
}

RoutePointBase* RoutePointManager::GetPoint(RoutePointType type, int index) const {
  for (Node* root : Engine::Get().AllRoots()) {
    std::vector<RoutePointBase*> points;
    root->GetComponentsInChildren(points);
    for (RoutePointBase* point : points)
      if (point->_type == type && point->RoutePointID == index) return point;
  }
  Qeth_Debug::LogError("GetPoint failed! at type :" + std::to_string(static_cast<int>(type)) +
                       " , index :" + std::to_string(index));
  return nullptr;
}

}  // namespace holdout
