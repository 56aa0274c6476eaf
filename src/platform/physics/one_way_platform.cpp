/*
 * Holds no data of its own: enabling marks its node as one-way in the current physics world, and
 * disabling takes the mark off.
 */
#include "physics/one_way_platform.h"

#include "physics/physics.h"
#include "physics/physics_world.h"
#include "scene/schema.h"

namespace holdout {

void OneWayPlatform::Describe(Schema<OneWayPlatform>&) {}

void OneWayPlatform::OnEnable() {
  if (Physics* physics = Physics::Current()) physics->World().SetOneWay(GetNode(), true);
}

void OneWayPlatform::OnDisable() {
  if (Physics* physics = Physics::Current()) physics->World().SetOneWay(GetNode(), false);
}

}  // namespace holdout
