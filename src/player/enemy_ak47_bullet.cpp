#include "player/enemy_ak47_bullet.h"

#include "enemies/sheild_listener.h"
#include "enemies/zombie_controller.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/car_prop.h"
#include "world/prop_base.h"
#include "world/timed_props.h"
#include "world/wrecking_ball_swings.h"

namespace holdout {

void EnemyAk47Bullet::Describe(Schema<EnemyAk47Bullet>& schema) { schema.Inherit<BulletBase>(); }

// Survivor hit boxes are triggers, so that the rag dolls and casings pass through them.
RaycastHit EnemyAk47Bullet::GetPointOfContact(Vec3 pos) { return CastTowards(pos, kMask, true); }

bool EnemyAk47Bullet::CheckTrigger(Vec3& pos) {
  const RaycastHit hit = GetPointOfContact(pos);
  if (!hit || hasEffect) return false;
  Collider& collider = *hit.collider;
  if (collider.GetComponent<SheildListener>() || collider.GetComponent<WreckingBallSwingsListener>())
    return false;
  switch (collider.GetNode().Layer()) {
    case PhysicsLayers::SurvivorHit:
      CarCheckHit(collider, hit);
      WorldCheckHit(collider, hit);
      break;
    case PhysicsLayers::Ground:
      WorldCheckHit(collider, hit);
      break;
    default:  // props are flown through
      return false;
  }
  EndAt(pos, hit);
  return false;
}

void EnemyAk47Bullet::PropCheckHit(Collider& collier) {
  // Ropes as for every bullet; otherwise the nearest prop takes the shot.
  if (collier.GetNode().Name().find("Rope") != std::string::npos) {
    BulletBase::PropCheckHit(collier);
    return;
  }
  if (PropBase* prop = collier.GetNode().GetComponentInParent<PropBase>())
    prop->GetHit(0, DamageType::buttle);
}

}  // namespace holdout
