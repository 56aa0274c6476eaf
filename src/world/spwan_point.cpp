#include "world/spwan_point.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void SpwanPoint::Describe(Schema<SpwanPoint>& schema) {
  schema.Field("Offset", &SpwanPoint::Offset);
  schema.Field("SpawnName", &SpwanPoint::SpawnName);
}

float SpwanPoint::GetLeftLimit() const {
  return GetNode().Position().x + Offset.x - GetNode().LossyScale().x * 0.5f;
}
float SpwanPoint::GetRightLimit() const {
  return GetNode().Position().x + Offset.x + GetNode().LossyScale().x * 0.5f;
}
float SpwanPoint::GetUpLimit() const {
  return GetNode().Position().y + Offset.y + GetNode().LossyScale().y * 0.5f;
}
float SpwanPoint::GetDownLimit() const {
  return GetNode().Position().y + Offset.y - GetNode().LossyScale().y * 0.5f;
}

}  // namespace holdout
