/*
 * Keeps a body running to and fro by timing each leg and swapping its two end points.
 */
#include "enemies/burning_run.h"

#include <utility>

#include <glm/geometric.hpp>

#include "scene/random.h"

namespace holdout {

void BurningRun::Start(Vec3 previous, Vec3 next, bool forward) {
  firstPoint = forward ? previous : next;
  secondPoint = forward ? next : previous;
  changeDirctTimer = 0;
  changeDirctTime = Random::Range(2.0f, 3.0f);
}

bool BurningRun::Turn(Vec3 at, float dt) {
  changeDirctTimer += dt;
  // With points 10 apart, the leg lasts until the body is 10 or more from secondPoint or the time
  // is up.
  if (glm::distance(at, secondPoint) < glm::distance(firstPoint, secondPoint) &&
      changeDirctTimer < changeDirctTime)
    return false;
  std::swap(firstPoint, secondPoint);
  changeDirctTimer = 0;
  changeDirctTime = Random::Range(1.8f, 3.0f);
  return true;
}

}  // namespace holdout
