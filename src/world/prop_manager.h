#pragma once

#include <map>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/prop_type.h"

namespace holdout {

class PropBase;
class PropPointer;
template <class C>
class Schema;

/// The game scene's prop registry: placement markers by id.
class PropManager final : public Component, public SceneInstance<PropManager> {
 public:
  static constexpr const char* kInstanceName = "PropManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<PropManager>&) {}

  void AddPropPoint(PropPointer* point);
  /// The marker stored under `id`; null, with the error, when there is none.
  PropPointer* GetPropPoint(int id) const;
  /// The prop template of that kind at `pos`: under the registry unless told to keep its parent.
  PropBase* CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent);

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::map<int, Ref<PropPointer>> _propPoints;
};

}  // namespace holdout
