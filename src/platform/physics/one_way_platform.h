#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

class PhysicsWorld;

/// Makes the colliders of its node solid from above only: bodies pass through from below and land on top.
/// "Above" is the node's up axis.
class OneWayPlatform final : public Component {
 public:
  static void Describe(Schema<OneWayPlatform>& schema);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holdout
