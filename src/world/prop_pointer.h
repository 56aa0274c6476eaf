#pragma once

#include "scene/component.h"
#include "scene/ref.h"
#include "world/prop_type.h"

namespace holdout {

class Node;
class PropBase;
template <class C>
class Schema;

/// A prop's place in the level: by the level's switch for its id it shows itself and makes or wakes
/// its prop, or hides.
class PropPointer : public Component {
 public:
  static void Describe(Schema<PropPointer>& schema);

  /// Its prop: the one it holds, else the first on its object or below.
  PropBase* GetProp();
  void Init(bool active);

  PropType Type = PropType::SIGNONLY;
  /// The placement id: the key in the prop registry and the index of the level's prop switch.
  int ID = 0;
  int HP = 0;
  /// The prop already stands below the marker.
  bool HasProp = false;
  bool NeedSetAtThere = false;
  /// Whether another marker's prop decides between this place and `SecondPoint`.
  bool UseSecondPoint = false;
  Ref<Node> SecondPoint;
  int ChangeWhenPointDeath = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<PropBase> pb;
};

}  // namespace holdout
