#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class EnemyBase;
template <class C>
class Schema;

/// Sits on each hit collider of an enemy and leads a bullet or a prop from the collider to its enemy.
class ZombieController final : public Component {
 public:
  static void Describe(Schema<ZombieController>&) {}

  Ref<EnemyBase> owner;
};

}  // namespace holdout
