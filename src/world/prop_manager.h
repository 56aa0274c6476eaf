#pragma once

#include <map>
#include <string>

#include "framework/qeth_debug.h"
#include "framework/scene_instance.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/prop_pointer.h"
#include "world/prop_type.h"

namespace holdout {

class Node;
class PropBase;

template <class C>
class Schema;

/// The level's prop registry.
class PropManager final : public Component, public SceneInstance<PropManager> {
 public:
  static constexpr const char* kInstanceName = "PropManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<PropManager>&) {}

  void AddPropPoint(PropPointer* propPointer, int id) {
    if (_propPoint.contains(id)) {
      Qeth_Debug::LogError("id:" + std::to_string(id) + " has exist!");
      return;
    }
    _propPoint[id] = Ref<PropPointer>(propPointer);
  }
  PropPointer* GetPropPoint(int id) const {
    const auto found = _propPoint.find(id);
    if (found == _propPoint.end() || !found->second) {
      Qeth_Debug::LogError("get proppoint with id:" + std::to_string(id) + " fault!");
      return nullptr;
    }
    return found->second.Get();
  }
  /// The prop template of that kind at `pos`: under the registry unless told to keep its parent.
  PropBase* CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent);

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::map<int, Ref<PropPointer>> _propPoint;
};

}  // namespace holdout
