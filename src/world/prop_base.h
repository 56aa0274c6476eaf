#pragma once

#include "scene/component.h"

namespace holdout {

/// The model of every prop placed in a level: barrels, mines, cars and the rest.
class PropBase : public Component {
 public:
  /// Whether it has gone off.
  bool HasActive() const { return hasActive; }

 protected:
  bool hasActive = false;
};

}  // namespace holdout
