#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// Where a prop of the level is placed, by its id.
class PropPointer final : public Component {
 public:
  static void Describe(Schema<PropPointer>&) {}

  int PointID = 0;
  bool UseSecondPoint = false;
  int ChangeWhenPointDeath = 0;
  Ref<Node> SecondPoint;
};

}  // namespace holdout
