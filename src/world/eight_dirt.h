#pragma once

namespace holdout {

/// The facing and edge direction of survivors and route walkers.
enum class eightDirt {
  none = 0,
  forward = 1,
  upperForward = 2,
  up = 3,
  upperBack = 4,
  back = 5,
  bottomBack = 6,
  down = 7,
  bottomForward = 8,
};

}  // namespace holdout
