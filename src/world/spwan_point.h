#pragma once

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// A box of the level: centred at the object plus `Offset`, as large as the object's world scale.
/// The level's camera area is one; floating zombies draw their start positions inside it.
class SpwanPoint final : public Component {
 public:
  static void Describe(Schema<SpwanPoint>& schema);

  float GetLeftLimit() const;
  float GetRightLimit() const;
  float GetDownLimit() const;
  float GetUpLimit() const;

  Vec3 Offset{0, 1, 0};

 private:
  Vec3 Centre() const;
  Vec3 HalfSize() const;
};

}  // namespace holdout
