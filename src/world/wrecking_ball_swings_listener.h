#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// Marks the colliders of the swinging wrecking ball, which enemy bullets fly through.
class WreckingBallSwingsListener final : public Component {
 public:
  static void Describe(Schema<WreckingBallSwingsListener>&) {}
};

}  // namespace holdout
