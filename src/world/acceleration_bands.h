#pragma once

#include "framework/animator_listener.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// A stretch of road that speeds enemies up (above 1) or slows them down.
class AccelerationBands : public Component {
 public:
  static void Describe(Schema<AccelerationBands>&) {}

  float SpeedRate = 1;
};

/// The relay on a band's trigger collider.
class AccelerationBandsListener final : public AnimatorListener<AccelerationBands> {
 public:
  static void Describe(Schema<AccelerationBandsListener>&) {}
};

}  // namespace holdout
