#pragma once

#include "world/object_base.h"

namespace holdout {

template <class C>
class Schema;

/// The model of every prop: barrels, mines, cars, carriers and the rest.
class PropBase : public ObjectBase {
 public:
  static void Describe(Schema<PropBase>&) {}

  /// Health at or below 0.
  bool IsDeath() const { return _hp <= 0; }

  float _hp = 1;
};

}  // namespace holdout
