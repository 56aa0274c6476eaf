#include "player/enemy_ak47_bullet.h"

#include "enemies/sheild_listener.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/wrecking_ball_swings.h"

namespace holdout {

void EnemyAk47Bullet::Describe(Schema<EnemyAk47Bullet>& schema) { schema.Inherit<BulletBase>(); }

// Survivor hit boxes are triggers, so that the rag dolls and casings pass through them.
RaycastHit EnemyAk47Bullet::GetPointOfContact(const Vec3& pos) { return CastTowards(pos, kMask, true); }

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

}  // namespace holdout
