#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The player assessment on the "Global" object.
class UserLevelManager final : public KivaAllScenesSingleton<UserLevelManager> {
 public:
  static void Describe(Schema<UserLevelManager>&) {}

  /// The hot-position upload after a lost level.
  void SendHotPointData(int levelCount, int time, int index) { (void)levelCount, (void)time, (void)index; }
};

}  // namespace holdout
