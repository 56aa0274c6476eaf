/*
 * Ties an attack marker to the prop or survivor it guards: GetHit hands blows to that owner, and
 * Update polls for its death to retire the marker through Leave. With neither owner set, blows do
 * nothing and the marker stays.
 */
#include "world/enemy_attack_point.h"

#include "physics/circle_collider.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "world/prop_base.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"

namespace holdout {

void EnemyAttackPoint::Describe(Schema<EnemyAttackPoint>& schema) {
  schema.Inherit<RoutePointBase>()
      .Field("SurvivorOwner", &EnemyAttackPoint::SurvivorOwner)
      .Field("PropOwner", &EnemyAttackPoint::PropOwner)
      .Field("WeightPoint", &EnemyAttackPoint::WeightPoint)
      .Field("CarPoint", &EnemyAttackPoint::CarPoint)
      .Field("Type", &EnemyAttackPoint::Type);
}

void EnemyAttackPoint::Update() {
  if (const PropBase* prop = PropOwner.Get()) {
    if (prop->IsDeath()) Leave();
  } else if (const SurvivorBase* survivor = SurvivorOwner.Get(); survivor && survivor->IsDeath()) {
    Leave();
  }
}

// A prop wins over a survivor when both are set. A prop killed by the blow retires the marker
// here, along with its collider; a survivor's death is noticed by the next Update.
void EnemyAttackPoint::GetHit(float damage) {
  if (PropBase* prop = PropOwner.Get()) {
    prop->GetHit(EnemyPart::BODY, damage, DamageType::buttle);
    if (!prop->IsDeath()) return;
    if (CircleCollider* circle = _collider.Get()) circle->SetEnabled(false);
    Leave();
  } else if (SurvivorBase* survivor = SurvivorOwner.Get()) {
    survivor->GetHit(damage, DamageType::Scratch);
  }
}

bool EnemyAttackPoint::OwnerIsDeath() const {
  if (const SurvivorBase* survivor = SurvivorOwner.Get()) return survivor->IsDeath();
  if (const PropBase* prop = PropOwner.Get()) return prop->IsDeath();
  return false;
}

void EnemyAttackPoint::Leave() {
  // Unregisters before Destroy, so the registry is told while this marker still exists.
  if (RoutePointManager* registry = RoutePointManager::Instance()) registry->RemovePoint(this);
  Destroy(this);
}

}  // namespace holdout
