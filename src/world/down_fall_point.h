#pragma once

#include "world/route_point_base.h"

namespace holdout {

template <class C>
class Schema;

/// A marker where walking enemies may drop down, with the chance that they do.
class DownFallPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<DownFallPoint>&) {}

  float Probability = 1;

 protected:
  void OnEnable() override { _type = RoutePointType::DownFallPoint; }
};

}  // namespace holdout
