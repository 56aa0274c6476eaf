#pragma once

#include "world/survivor_base.h"

namespace holdout {

template <class C>
class Schema;

/// The gunner: the survivor who aims where the player touches and fires the equipped weapon.
class Player : public SurvivorBase {
 public:
  static void Describe(Schema<Player>&) {}
};

}  // namespace holdout
