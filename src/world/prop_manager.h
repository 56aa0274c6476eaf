#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/prop_pointer.h"
#include "world/prop_type.h"

namespace holdout {

class Node;
class PropBase;

template <class C>
class Schema;

/// The level's prop registry: numbers the props, finds them by range and number, makes them from
/// their templates, keeps the placement markers and reports every prop that goes off.
class PropManager final : public Component, public SceneInstance<PropManager> {
 public:
  static constexpr const char* kInstanceName = "PropManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<PropManager>&) {}

  static constexpr std::string_view woodPathNameStart = "destructables/Wood/WoodPiece";
  static constexpr int woodCount = 17;
  static constexpr std::string_view glassPathNameStart = "destructables/Glass/white/WhiteGlassShard";
  static constexpr int glassCount = 11;

  void Add(PropBase* target);
  /// The prop has gone off: recorded for replays and out of the queries.
  void Del(PropBase* target);
  /// The listed props within `range` (x and y) of `pos`, leaving out the one on `self`.
  std::vector<PropBase*> FindProps(Vec3 pos, float range, const Node* self) const;
  PropBase* FindPropByID(int ID) const;
  /// The prop template of that kind at `pos`: under `tr` when asked and given, else under the registry.
  PropBase* CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent);

  void AddPropPoint(PropPointer* propPointer, int id);
  PropPointer* GetPropPoint(int id) const;
  /// The share of activatable props that went off, in whole percent; -1 when there were none.
  int ActivalbePropActivePercent() const;

 protected:
  void Awake() override;

 private:
  std::map<int, Ref<PropPointer>> _propPoint;
  std::vector<Ref<PropBase>> _prop;
  int totalCount = 0;
  int totalActivablePropCount = 0;
  int activealbePropActiveCount = 0;
};

}  // namespace holdout
