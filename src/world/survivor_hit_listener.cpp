/*
 * Forwards a blow on a collider to whichever owner was set, as scratch damage to a survivor or as
 * a body hit to a prop.
 */
#include "world/survivor_hit_listener.h"

#include "world/prop_base.h"
#include "world/survivor_base.h"

namespace holdout {

void SurvivorHitListener::SetSurvivorOwner(SurvivorBase* owner) { _survivorOwner = owner; }

void SurvivorHitListener::SetObsOwner(PropBase* owner) { _obsOwner = owner; }

void SurvivorHitListener::GetHit(float damage) {
  // The survivor wins when both are set; with neither, the blow is dropped.
  if (SurvivorBase* survivor = _survivorOwner.Get())
    survivor->GetHit(damage, DamageType::Scratch);
  else if (PropBase* obstacle = _obsOwner.Get())
    obstacle->GetHit(EnemyPart::BODY, damage, DamageType::buttle);
}

}  // namespace holdout
