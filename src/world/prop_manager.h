#pragma once

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "world/prop_type.h"

namespace holdout {

class PropBase;
class PropPointer;
template <class C>
class Schema;

/// The game scene's prop registry.
class PropManager final : public Component, public SceneInstance<PropManager> {
 public:
  static constexpr const char* kInstanceName = "PropManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<PropManager>&) {}

  /// The prop template of that kind at `pos`: under the registry unless told to keep its parent.
  PropBase* CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent);
  /// The placement marker with that id; null, logged, when there is none.
  PropPointer* GetPropPoint(int id);

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
