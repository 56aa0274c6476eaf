#pragma once

#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "world/object_base.h"

namespace holdout {

template <class C>
class Schema;

/// The base of the props a level places: barrels, mines, cars, barricades. Each kind overrides the
/// damage entries it answers to.
class PropBase : public ObjectBase {
 public:
  static void Describe(Schema<PropBase>&) {}

  bool IsDeath() const { return _currHp <= 0; }
  /// Whether it has gone off.
  bool HasActive() const { return hasActive; }

  /// A zombie's blow; only barricades take it.
  virtual void GetHit(EnemyPart /*part*/, float /*damage*/, DamageType /*damageType*/) {}
  /// A shot, a blast or a tap.
  virtual void GetHit(int /*index*/, DamageType /*type*/) {}
  /// Scene triggers switch a prop off, on again, or make it all but indestructible.
  virtual void UnenableProp() {}
  virtual void EnableProp() {}
  virtual void InvincibleProp() {}

 protected:
  float _currHp = 1;
  bool hasActive = false;
};

}  // namespace holdout
