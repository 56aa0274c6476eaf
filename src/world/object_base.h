#pragma once

#include <vector>

#include "data/replay_manager.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"

namespace holdout {

/// The kinds of level object whose draws a replay stores, each numbered apart.
enum class ObjectType { Code = 0, Enemy = 1, StaticProp = 2, Points = 3 };

template <>
struct EnumNames<ObjectType> {
  static constexpr EnumName<ObjectType> kNames[] = {{"Code", ObjectType::Code},
                                                    {"Enemy", ObjectType::Enemy},
                                                    {"StaticProp", ObjectType::StaticProp},
                                                    {"Points", ObjectType::Points}};
};

/// The base of every enemy, prop and marker whose play-deciding draws a replay must repeat: each draw
/// is kept as text, and the lists go to the replay recorder.
class ObjectBase : public Component {
 public:
  static constexpr int TotalTypeCount = 4;

  int ID() const { return _id; }
  void SetID(int id) { _id = id; }
  ObjectType ObjType() const { return _objectType; }

  /// A draw in [min, max], kept for the replay.
  float GetRandom(float min, float max);
  /// A whole draw in [min, max), kept for the replay.
  int GetRandom(int min, int max);

  /// Joins the registered objects; the set-up calls it right after choosing the kind.
  void AddObject();
  void RecordRandomList();
  /// Hands the draws over and leaves the registered objects.
  void ObjectDeath();
  /// Hands every live object's draws over and forgets them all, as the level report is assembled.
  static void RecordAll();

 protected:
  void SetObjectType(ObjectType type) { _objectType = type; }

 private:
  static inline std::vector<Ref<ObjectBase>> AllObjects;

  int _id = 0;
  ObjectType _objectType = ObjectType::Code;
  int _randomIndex = 0;
  ReplayManager::RandomList _randomList;
};

}  // namespace holdout
