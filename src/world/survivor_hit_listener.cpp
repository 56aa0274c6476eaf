#include "world/survivor_hit_listener.h"

#include "world/prop_base.h"

namespace holdout {

void SurvivorHitListener::GetHit(float damage) {
  if (SurvivorBase* survivor = survivorOwner.Get())
    survivor->GetHit(damage, DamageType::Scratch);
  else if (PropBase* obstacle = obsOwner.Get())
    obstacle->GetHit(EnemyPart::BODY, damage, DamageType::buttle);
}

}  // namespace holdout
