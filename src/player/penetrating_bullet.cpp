/*
 * Flies bullets that pay for what they hit out of a budget set in Init. CheckTrigger finds the
 * contact and charges for anything but an enemy part; enemy parts go through EnemyCheckHit to
 * SendDamage, which charges by the part hit. The bullet ends once `currPenetrate` reaches
 * `penetrateCount`. The concrete bullets supply the price table and the starting budget.
 */
#include "player/penetrating_bullet.h"

#include <algorithm>
#include <array>
#include <string>

#include "enemies/enemy_base.h"
#include "enemies/zombie_controller.h"
#include "framework/qeth_debug.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

void PenetratingBullet::Describe(Schema<PenetratingBullet>& schema) { schema.Inherit<BulletBase>(); }
void K98Bullet::Describe(Schema<K98Bullet>& schema) { schema.Inherit<PenetratingBullet>(); }
void MauserBullet::Describe(Schema<MauserBullet>& schema) { schema.Inherit<PenetratingBullet>(); }

void PenetratingBullet::Init(float speed_, float damage_, BulletType type_, float headshotRate_,
                             float range_) {
  BulletBase::Init(speed_, damage_, type_, headshotRate_, range_);
  penetrateEnemys.clear();
  // Overwrites the count, so SetPenetrateCount on a K98Bullet takes effect only when called after
  // Init.
  penetrateCount = StartBudget();
  currPenetrate = 0;
  penetrateType = PenetrateType::HEADONLY;
}

bool PenetratingBullet::PassesThrough(const Collider& collider) const {
  const ZombieController* link = collider.GetComponent<ZombieController>();
  // Without a link or an owner the answer is false, so a null owner is never compared with the
  // list.
  const EnemyBase* owner = link ? link->owner.Get() : nullptr;
  return owner && std::any_of(penetrateEnemys.begin(), penetrateEnemys.end(),
                              [owner](const Ref<EnemyBase>& e) { return e.Get() == owner; });
}

bool PenetratingBullet::CheckTrigger(Vec3& pos) {
  const RaycastHit hit = GetPointOfContact(pos);
  if (!hit || PassesThrough(*hit.collider) || hasEffect) return false;
  Collider& collider = *hit.collider;
  if (const Met met = WhatIs(collider); met == Met::EnemyPart) {
    EnemyCheckHit(collider, hit);  // its damage step pays the cost
  } else {
    currPenetrate += Cost().Of(met);
    SettleNonEnemy(met, collider, hit);
  }
  // True means something was hit and budget is left; false covers both no hit and the end of the
  // flight. K98 props cost 3 of 14, so the total runs 3, 6, 9, 12, 15 and the fifth charge ends
  // it.
  if (currPenetrate < penetrateCount) return true;
  EndAt(pos, hit);
  return false;
}

int PenetratingBullet::EnemyCheckHit(Collider& collier, const RaycastHit& hit) {
  const int part = PartNumberOfName(collier.GetNode().Name(), false);
  Node* target = &collier.GetNode();
  // Damage goes to the linked owner's node when there is one, otherwise to the collider's own
  // node.
  if (const ZombieController* link = collier.GetComponent<ZombieController>(); link && link->owner)
    target = &link->owner->GetNode();
  SendDamage(*target, part, hit);
  return part;
}

void PenetratingBullet::SendDamage(Node& currName, int partCount, const RaycastHit& hit) {
  EnemyBase* enemy = DealDamage(currName, partCount, hit);
  // No enemy means no charge, so the bullet flies on with its budget untouched.
  if (!enemy) return;
  const Costs& cost = Cost();
  switch (PartOfNumber(partCount)) {
    case EnemyPart::HEAD:
      penetrateEnemys.emplace_back(enemy);
      currPenetrate += cost.head;
      break;
    case EnemyPart::ROPE:
    case EnemyPart::BALLOON:
      break;
    case EnemyPart::UNDEFINED:
      currPenetrate += cost.undefined;
      break;
    default:
      currPenetrate += cost.body;
      break;
  }
}

void K98Bullet::Update() {
  CheckRange();
  // CheckTrigger takes `next` by reference and pulls it back to the contact point when the bullet
  // ends, so Move must come after the tests.
  Vec3 next = GetNode().Position() + GetNode().Right() * (speed * Time::DeltaTime());
  // Three tests from the same place: a body part on the stretch is hit up to three times a frame.
  for (int test = 0; test < 3; ++test) CheckTrigger(next);
  Move(next);
}

const PenetratingBullet::Costs& K98Bullet::Cost() const {
  static constexpr Costs kCosts{.head = 1, .body = 2, .undefined = 2, .prop = 3, .world = 10000};
  return kCosts;
}

float K98Bullet::HitPower(float flown) const {
  // Equal or reversed distances would divide by zero or give clamp bad bounds, so the push stays
  // constant.
  if (MaxAttenuationDist <= StartAttenuationDist) return MaxPower;
  const float c = std::clamp(flown, StartAttenuationDist, MaxAttenuationDist);
  // Full push up to the start distance, 70% from the maximum on. With MaxPower 0.2 and distances
  // 10 and 20, a hit at 15 gives 0.2 * (1 - 0.15) = 0.17.
  return MaxPower * (1 - 0.3f * (c - StartAttenuationDist) / (MaxAttenuationDist - StartAttenuationDist));
}

DamageType K98Bullet::HitKind(float flown) const {
  return type == BulletType::Spas && flown <= MaxAttenuationDist ? DamageType::physicsBullet
                                                                 : DamageType::buttle;
}

const PenetratingBullet::Costs& MauserBullet::Cost() const {
  // With a budget of 5, four heads are passed and the fifth ends the flight; any price of 10000
  // ends it at once.
  static constexpr Costs kCosts{.head = 1, .body = 10000, .undefined = 10000, .prop = 10000, .world = 10000};
  return kCosts;
}

}  // namespace holdout
