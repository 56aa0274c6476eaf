#pragma once

#include "enemies/enemy_part.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// A prop of the level: shot, blasted or tapped, it goes off.
class PropBase : public Component {
 public:
  static void Describe(Schema<PropBase>&) {}

  /// Enemy strikes.
  virtual void GetHit(EnemyPart part, float damage, DamageType damageType) {
    (void)part, (void)damage, (void)damageType;
  }
  /// Shots, blasts and taps; `index` names the rope that was shot, 0 for none.
  virtual void GetHit(int index, DamageType type) { (void)index, (void)type; }
};

/// Marks a prop's rope collider, named with its number before "Rope".
class Rope final : public Component {
 public:
  static void Describe(Schema<Rope>&) {}

  Ref<PropBase> Owner;
};

/// A small part of the scenery that reacts to bullets.
class DestroableBase : public Component {
 public:
  static void Describe(Schema<DestroableBase>&) {}

  virtual void GetHit(Vec3 shootPoint, Vec3 direction, float power) {
    (void)shootPoint, (void)direction, (void)power;
  }
};

/// Marks the colliders of the swinging wrecking ball, which enemy bullets fly through.
class WreckingBallSwingsListener final : public Component {
 public:
  static void Describe(Schema<WreckingBallSwingsListener>&) {}
};

}  // namespace holdout
