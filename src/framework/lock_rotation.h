#pragma once

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// Holds its object at one orientation whatever its parents do: a label over a tumbling prop.
class LockRotation final : public Component {
 public:
  static void Describe(Schema<LockRotation>& schema);

  Vec3 target{0, 0, 0};  // Euler angles in degrees

 protected:
  void Update() override;
};

}  // namespace holdout
