#pragma once

#include "enemies/enemy_base.h"
#include "scene/ref.h"

namespace holdout {

/// Sits on each hit collider of an enemy and names the enemy it belongs to.
class ZombieController final : public Component {
 public:
  static void Describe(Schema<ZombieController>&) {}

  Ref<EnemyBase> owner;
};

/// Passes the hits on an enemy's shield to the enemy.
class SheildListener final : public Component {
 public:
  static void Describe(Schema<SheildListener>&) {}

  void SetOwner(EnemyBase* value) { owner = value; }
  EnemyBase* GetOwner() const { return owner.Get(); }
  void ShieldGetHit(float damage) {
    if (EnemyBase* enemy = owner.Get()) enemy->ShieldGetHit(damage);
  }

 private:
  Ref<EnemyBase> owner;
};

}  // namespace holdout
