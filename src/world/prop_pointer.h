#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class PropBase;
template <class C>
class Schema;

/// A prop's placement marker in the level, numbered by its placement id.
class PropPointer final : public Component {
 public:
  static void Describe(Schema<PropPointer>& schema);

  /// Its prop: the one found before while it lives, else the first at or below the marker.
  PropBase* GetProp();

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
