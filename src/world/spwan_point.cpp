/*
 * Works out the edges of a box from its node's current position and world scale on each call, so
 * the limits follow the node.
 */
#include "world/spwan_point.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void SpwanPoint::Describe(Schema<SpwanPoint>& schema) { schema.Field("Offset", &SpwanPoint::Offset); }

Vec3 SpwanPoint::Centre() const { return GetNode().Position() + Offset; }
// A world scale of 10 in x around a centre of 2 gives limits -3 and 7.
Vec3 SpwanPoint::HalfSize() const { return GetNode().LossyScale() * 0.5f; }

float SpwanPoint::GetLeftLimit() const { return Centre().x - HalfSize().x; }
float SpwanPoint::GetRightLimit() const { return Centre().x + HalfSize().x; }
float SpwanPoint::GetDownLimit() const { return Centre().y - HalfSize().y; }
float SpwanPoint::GetUpLimit() const { return Centre().y + HalfSize().y; }

}  // namespace holdout
