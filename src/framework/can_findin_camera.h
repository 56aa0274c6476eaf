#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// Tells whether its object is near the middle of the main camera's view and close to it.
class CanFindinCamera final : public Component {
 public:
  static void Describe(Schema<CanFindinCamera>& schema);

  bool GetOnBecameVisible() const { return onBecameVisible; }

  float checkRotate = 45;  // degrees off the camera's axis
  float checkDist = 2;
  bool onBecameVisible = true;

 protected:
  void Update() override;
};

}  // namespace holdout
