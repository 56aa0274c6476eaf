#pragma once

#include "data/all_level_data.h"
#include "framework/kiva_all_scenes_singleton.h"
#include "scene/math.h"

namespace holdout {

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
  /// Notes a spawned wave item.
  void SetZombieBorn(const ItemData& data) { (void)data; }
  /// Notes the win.
  void SetGameWin() {}

  /// The recorded pointer, as fractions of the screen.
  Vec3 MousePosition{0, 0, 0};

 private:
  bool isStartPlay = false;
};

}  // namespace holdout
