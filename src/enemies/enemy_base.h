#pragma once

#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// The model every enemy implements: its single damage entry and its shield.
class EnemyBase : public Component {
 public:
  static void Describe(Schema<EnemyBase>& schema);

  /// 1 when the hit killed the enemy, 0 when it lives on, -1 when it was already dead.
  virtual int GetHit(EnemyPart part, float damage, Vec3 pos, Vec3 dirct, float power, DamageType damageType) {
    (void)part, (void)pos, (void)dirct, (void)power, (void)damageType;
    if (_isDeath) return -1;
    _hp -= damage;
    if (_hp > 0) return 0;
    _isDeath = true;
    return 1;
  }
  virtual void ShieldGetHit(float damage) { (void)damage; }

  bool IsDeath() const { return _isDeath; }

  /// A bullet's head hit is not multiplied by the weapon's head-shot rate.
  bool HeadProduct = false;

 protected:
  float _hp = 1;
  bool _isDeath = false;
};

}  // namespace holdout
