#pragma once

#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// A small part of the scenery that reacts to bullets.
class DestroableBase : public Component {
 public:
  static void Describe(Schema<DestroableBase>&) {}

  virtual void GetHit(Vec3 /*shootPoint*/, Vec3 /*direction*/, float /*power*/) {}
};

}  // namespace holdout
