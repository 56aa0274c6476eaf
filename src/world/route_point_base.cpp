/*
 * Sets up level markers and lists their data fields. Init enters a marker in the level's registry
 * and turns its circle into a trigger, and the camera marker can also work out the view seen from
 * its place.
 */
#include "world/route_point_base.h"

#include "graphics/camera.h"
#include "physics/circle_collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/route_point_manager.h"

namespace holdout {

void RoutePointBase::Describe(Schema<RoutePointBase>& schema) {
  schema.Field("RoutePointID", &RoutePointBase::RoutePointID).Field("_collider", &RoutePointBase::_collider);
}

void RoutePointBase::Init() {
  SetObjectType(ObjectType::Points);
  AddObject();
  if (RoutePointManager* registry = RoutePointManager::Instance()) registry->AddPoint(this);
  // A collider set in the data is kept; the one on the object is only a fallback.
  if (!_collider) _collider = GetComponent<CircleCollider>();
  if (CircleCollider* circle = _collider.Get()) circle->SetTrigger(true);
}

void SpecialPoint::Describe(Schema<SpecialPoint>& schema) {
  schema.Inherit<RoutePointBase>().Field("SpecialSign", &SpecialPoint::SpecialSign);
}

void SurvivorStartPoint::Describe(Schema<SurvivorStartPoint>& schema) { schema.Inherit<RoutePointBase>(); }

void CameraStartPoint::Describe(Schema<CameraStartPoint>& schema) { schema.Inherit<RoutePointBase>(); }

// The orthographic size is half the view's height. With size 5 and aspect 2 the corners lie 10 to
// each side and 5 up and down, around a centre 5 ahead. Without a main camera all four fall on the
// marker.
std::array<Vec3, 4> CameraStartPoint::GetCorners() const {
  const Camera* camera = Camera::Main();
  const float size = camera ? camera->OrthographicSize() : 0;
  const float halfWidth = (camera ? camera->Aspect() : 0) * size;
  const Node& node = GetNode();
  const Vec3 centre = node.Position() + node.Forward() * size;
  const Vec3 across = node.Right() * halfWidth;
  const Vec3 up = node.Up() * size;
  return {centre - across + up, centre + across + up, centre - across - up, centre + across - up};
}

void NGPoint::Describe(Schema<NGPoint>& schema) {
  // `currNGPoint` is the field to set: enabling the marker overwrites `RoutePointID` with it.
  schema.Inherit<RoutePointBase>().Field("currNGPoint", &NGPoint::currNGPoint);
}

}  // namespace holdout
