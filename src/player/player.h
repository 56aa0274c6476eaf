#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The gunner on the back of the pickup: he aims where the player touches and fires the equipped gun.
class Player : public Component {
 public:
  static void Describe(Schema<Player>&) {}

  /// Refills the clip from the reserve, or swaps to the other gun when the reserve is empty.
  virtual void Reload() {}
  /// Exchanges the primary and the secondary gun.
  virtual void SwapWeapon() {}

  /// The point the gun aims from.
  Ref<Node> shootWeightPoint;
};

}  // namespace holdout
