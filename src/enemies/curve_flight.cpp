/*
 * Samples a quadratic curve in advance, then moves a node along the stored points, one per call.
 */
#include "enemies/curve_flight.h"

#include <algorithm>
#include <cmath>

#include "bosses/throwen_obj.h"
#include "scene/node.h"

namespace holdout {

namespace {
constexpr int kMostSamples = 60 * 30;
}

void CurveFlight::SampleFlight(float samples, int firstIndex) {
  // Infinite, NaN, zero and negative counts become 0, so StepFlight returns false at once; 5000 is
  // cut to 1800.
  b_pointCount = std::isfinite(samples) && samples > 0 ? std::min(RoundToInt(samples), kMostSamples) : 0;
  b_movePoints = SampleCurve(b_firstPoint, b_secondPoint, b_thirdPoint, b_pointCount);
  b_index = firstIndex;
}

bool CurveFlight::StepFlight(Node& node) {
  if (b_index < 0 || b_index >= b_pointCount) return false;
  b_prevPos = node.Position();
  node.SetLocalPosition(b_movePoints[static_cast<size_t>(b_index)]);
  ++b_index;
  return true;
}

Vec3 CurveFlight::EntryPoint(int side, float r1, float r2, Vec3 centre, float left, float right, float top,
                             float bottom, float z) {
  // For side 3 with r1 0.5, left -8 and right 8, x is centre.x + 4.
  return side == 3 ? Vec3(centre.x + 0.5f * r1 * (right - left), top + 0.3f, z)
                   : Vec3(right + 0.5f, centre.y + r2 * (top - bottom), z);
}

}  // namespace holdout
