#pragma once

#include "scene/node.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

template <class C>
class Schema;

/// A prop's placement marker in the level, registered by its placement id.
class PropPointer : public Component {
 public:
  static void Describe(Schema<PropPointer>& schema);

  /// Its prop: the one it made, else the first on its object or below.
  PropBase* GetProp() {
    if (!pb) pb = Ref<PropBase>(GetNode().GetComponentInChildren<PropBase>(true));
    return pb.Get();
  }

  /// The placement id: the key in the prop registry and the index of the level's prop switch.
  int ID = 0;
  /// Whether another marker's prop decides between this place and `SecondPoint`.
  bool UseSecondPoint = false;
  int ChangeWhenPointDeath = 0;
  Ref<Node> SecondPoint;

 protected:
  void Awake() override;

 private:
  Ref<PropBase> pb;
};

}  // namespace holdout
