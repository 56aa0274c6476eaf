#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The police wagon that drives in and lets enemies out on a route.
class PoliceWagonArriving final : public Component {
 public:
  static void Describe(Schema<PoliceWagonArriving>&) {}

  /// Starts the drive; its own start marker takes the route and the draw layer.
  void Init(int routeID, int startLayer) {
    this->routeID = routeID;
    this->startLayer = startLayer;
  }

  int routeID = 0;
  int startLayer = 0;
};

}  // namespace holdout
