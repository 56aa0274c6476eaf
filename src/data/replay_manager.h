#pragma once

#include <array>
#include <map>

#include "framework/kiva_all_scenes_singleton.h"
#include "scene/math.h"
#include "world/object_type.h"

namespace holdout {

class ObjectBase;
template <class C>
class Schema;

/// The replay recorder and player on the "Global" object. While a replay plays, the pointer is the
/// recorded one.
class ReplayManager final : public KivaAllScenesSingleton<ReplayManager> {
 public:
  static void Describe(Schema<ReplayManager>& schema);

  /// Makes the recorder ready for the chosen level; the recording itself comes with the level run.
  void Init() { isStartPlay = false; }
  /// Whether this level's recording has begun.
  bool IsStartPlay() const { return isStartPlay; }
  void StartPlay() { isStartPlay = true; }

  /// Keeps the first list handed over for an object; a second one is logged and dropped.
  void SetRandomList(ObjectType type, int id, RandomList list, const ObjectBase* target);
  /// The list stored for an object, or nothing after "get random list fault".
  RandomList GetRandomList(ObjectType type, int id) const;
  /// A survivor's health fraction after a hit.
  void SetHpRecord(float /*hp*/) {}

  /// The recorded pointer, as fractions of the screen.
  Vec3 MousePosition{0, 0, 0};

 private:
  bool isStartPlay = false;
  std::array<std::map<int, RandomList>, 4> allRandomList;
};

}  // namespace holdout
