#pragma once

#include "enemies/enemy_part.h"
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
  /// One enemy hit or death: id, killing hit, place, death flag, health and shield fractions.
  void EnemyDeathRecord(int, EnemyHitType, Vec2, bool, float, float) {}

  /// The recorded pointer, as fractions of the screen.
  Vec3 MousePosition{0, 0, 0};

 private:
  bool isStartPlay = false;
};

}  // namespace holdout
