#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// Spins its object at a constant rate about one of its own axes: fans, wheels, halos.
class RotaSelf final : public Component {
 public:
  static void Describe(Schema<RotaSelf>& schema);

  int type = 0;         // the axis: 0 up, 1 forward, 2 right
  float speed = 0.03f;  // degrees a frame

 protected:
  void LateUpdate() override;
};

}  // namespace holdout
