/*
 * Extends BulletBase with a survivor check: solid contacts are handed to the trigger handler,
 * which passes the damage to the listener above the collider that was hit.
 */
#include "bosses/throwen_gremade_bullet.h"

#include "framework/physics_layers.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/survivor_hit_listener.h"

namespace holdout {

void ThrowenGremadeBullet::Describe(Schema<ThrowenGremadeBullet>& schema) {
  schema.Inherit<BulletBase>();
  schema.Field("Clipes", &ThrowenGremadeBullet::Clipes);
  schema.Field("SmoothPar", &ThrowenGremadeBullet::SmoothPar);
}

// Sets only range and rate; a hit deals the separate damage field.
void ThrowenGremadeBullet::InitThrowenGremade(float range, float rate) {
  attackRange = range;
  damageRate = rate;
}

// Once isActive is set, the base update no longer runs.
void ThrowenGremadeBullet::Update() {
  if (!isActive) BulletBase::Update();
}

void ThrowenGremadeBullet::OnContactEnter(const Contact& contact) {
  if (contact.otherCollider) OnTriggerEnter(*contact.otherCollider);
}

void ThrowenGremadeBullet::OnTriggerEnter(Collider& other) {
  if (other.GetNode().Layer() != PhysicsLayers::SurvivorHit) return;
  // Searches upward because the collider may sit on a child of the listener's node.
  if (SurvivorHitListener* listener = other.GetNode().GetComponentInParent<SurvivorHitListener>())
    listener->GetHit(damage);
}

}  // namespace holdout
