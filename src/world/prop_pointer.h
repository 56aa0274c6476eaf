#pragma once

#include "scene/node.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

/// A prop's placement marker in the level.
class PropPointer : public Component {
 public:
  /// Its prop: the one it made, else the first on its object or below.
  PropBase* GetProp() {
    if (!pb) pb = Ref<PropBase>(GetNode().GetComponentInChildren<PropBase>(true));
    return pb.Get();
  }

  /// Whether another marker's prop decides between this place and `SecondPoint`.
  bool UseSecondPoint = false;
  int ChangeWhenPointDeath = 0;
  Ref<Node> SecondPoint;

 private:
  Ref<PropBase> pb;
};

}  // namespace holdout
