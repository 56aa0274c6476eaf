#pragma once

// Types that content can name and that add nothing to their base.

#include "enemies/enemy_base.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// An animator-driven enemy that behaves as the model alone.
class AnimatorEnemyBase : public EnemyBase {
 public:
  static void Describe(Schema<AnimatorEnemyBase>& schema);
};

/// An enemy with nothing beyond the model's defaults.
class IrritabilityZombie final : public EnemyBase {
 public:
  static void Describe(Schema<IrritabilityZombie>& schema);
};

class HeadCollic final : public Component {
 public:
  static void Describe(Schema<HeadCollic>&) {}
};

class ZombieBossMan final : public Component {
 public:
  static void Describe(Schema<ZombieBossMan>&) {}
};

class TankBoss final : public Component {
 public:
  static void Describe(Schema<TankBoss>&) {}
};

/// Four points of a single-way route, set in content and read by nothing.
class ZombieTarget final : public Component {
 public:
  static void Describe(Schema<ZombieTarget>& schema);

  Ref<Node> ZombieStartUpPoint;
  Ref<Node> ZombieStartButtomPoint;
  Ref<Node> ZombieEndUpPoint;
  Ref<Node> ZombieEndButtomPoint;
};

}  // namespace holdout
