#pragma once

#include <string>

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// A box of the level: centred at its object plus `Offset`, as large as the object's world scale.
class SpwanPoint final : public Component {
 public:
  static void Describe(Schema<SpwanPoint>& schema);

  float GetLeftLimit() const;
  float GetRightLimit() const;
  float GetUpLimit() const;
  float GetDownLimit() const;

  Vec3 Offset{0, 1, 0};
  std::string SpawnName;
};

}  // namespace holdout
