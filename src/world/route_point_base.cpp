#include "world/route_point_base.h"

#include "scene/schema.h"
#include "world/route_point_manager.h"

namespace holdout {

void RoutePointBase::Describe(Schema<RoutePointBase>& schema) {
  schema.Field("RoutePointID", &RoutePointBase::RoutePointID);
}

void RoutePointBase::Init() {
  _objectType = ObjectType::Points;
  AddObject();
  if (RoutePointManager* registry = RoutePointManager::Instance()) _id = registry->AddPoint(this) - 1;
}

}  // namespace holdout
