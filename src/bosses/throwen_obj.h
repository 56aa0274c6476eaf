#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// An object an enemy throws at the survivors; bullets can shoot it down.
class ThrowenObj : public Component {
 public:
  static void Describe(Schema<ThrowenObj>&) {}

  virtual void GetHit(float damage) { (void)damage; }
};

}  // namespace holdout
