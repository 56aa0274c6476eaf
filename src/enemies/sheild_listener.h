#pragma once

#include "enemies/enemy_base.h"
#include "framework/animator_listener.h"

namespace holdout {

template <class C>
class Schema;

/// The relay on an enemy's shield: a bullet that strikes the shield hurts the shield, not the enemy.
class SheildListener final : public AnimatorListener<EnemyBase> {
 public:
  static void Describe(Schema<SheildListener>&) {}

  void ShieldGetHit(float damage) {
    if (EnemyBase* enemy = GetOwner()) enemy->ShieldGetHit(damage);
  }
};

}  // namespace holdout
