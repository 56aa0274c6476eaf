#pragma once

#include "scene/math.h"

namespace holdout {

/// A burning body's run to and fro between two points, turning at the far end or when its turn time is
/// up: shared by the skeletal and the animator-driven zombies.
struct BurningRun {
  /// Starts between `previous` and `next`, toward `next` when `forward`, with a first turn in 2 to 3 s.
  void Start(Vec3 previous, Vec3 next, bool forward);
  /// Counts `dt` from `at`; true when the run turned now, with the next turn 1.8 to 3 s away.
  bool Turn(Vec3 at, float dt);
  /// The way the body runs: away from the second point; none when both points coincide.
  Vec3 Away() const { return Normalized(firstPoint - secondPoint); }

  Vec3 firstPoint{0, 0, 0};
  Vec3 secondPoint{0, 0, 0};
  float changeDirctTimer = 0;
  float changeDirctTime = 0;
};

}  // namespace holdout
