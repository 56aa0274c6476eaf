#pragma once

namespace holdout {

/// The body part a hit lands on. Bullets find it from the hit collider's name; the numbers travel in
/// replays and content.
enum class EnemyPart {
  NONE = 0,
  UNDEFINED = 1,
  HEAD = 2,
  BODY = 3,
  LEFT_ARM = 4,
  LEFT_SHOULDER = 5,
  RIGHT_ARM = 6,
  RIGHT_SHOULDER = 7,
  LEFT_UPPER_LEG = 8,
  LEFT_LOWER_LEG = 9,
  LEFT_FOOT = 10,
  RIGHT_UPPER_LEG = 11,
  RIGHT_LOWER_LEG = 12,
  RIGHT_FOOT = 13,
  PELVIS = 14,
  ROPE = 15,
  BALLOON = 16,
};

}  // namespace holdout
