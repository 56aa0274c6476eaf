#pragma once

namespace holdout {

/// How an enemy finally died; it picks the death animation and travels in every replay hit record.
enum class EnemyHitType {
  HEADSHOOT = 0,
  BODYSHOOT = 1,
  ARMSHOOT = 2,
  LEGSHOOT = 3,
  BOOMRIGHT = 4,
  BOOMLEFT = 5,
  BURNING = 6,
  Rope = 7,
  Balloon = 8,
};

}  // namespace holdout
