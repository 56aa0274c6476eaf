#pragma once

#include <vector>

#include "scene/math.h"

namespace holdout {

class Node;

/// A flight on quadratic curves taken one sample a frame, so its speed follows the frame rate: the way
/// both balloon floaters move.
class CurveFlight {
 public:
  /// The curve: from the first point over the second to the third, which is never a sample.
  Vec3 b_firstPoint{0, 0, 0};
  Vec3 b_secondPoint{0, 0, 0};
  Vec3 b_thirdPoint{0, 0, 0};
  std::vector<Vec3> b_movePoints;
  int b_pointCount = 0;
  /// The next sample to take.
  int b_index = 0;
  /// Where the last step started, for the speed a flight hands to a fall.
  Vec3 b_prevPos{0, 0, 0};
  /// Strength of the drift a freed body or balloon rises with.
  float b_fF = 0;

 protected:
  /// Samples the curve into `samples` points, rounded; a count that is not finite or not above zero
  /// gives no curve, and however far or slow a flight, it holds half a minute of frames at most. The
  /// flight resumes at `firstIndex`.
  void SampleFlight(float samples, int firstIndex);
  /// One sample of the curve as `node`'s local position; false when the curve is used up.
  bool StepFlight(Node& node);
  /// Where a floater enters: above the view's top (`side` 3) at a `r1` share of half its width right
  /// of `centre`, else past its right edge at a `r2` share of its height above `centre`.
  static Vec3 EntryPoint(int side, float r1, float r2, Vec3 centre, float left, float right, float top,
                         float bottom, float z);
};

}  // namespace holdout
