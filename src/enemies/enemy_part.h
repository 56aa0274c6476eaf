#pragma once

namespace holdout {

/// The body part a hit landed on.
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

/// The source of a hit.
enum class DamageType {
  buttle = 0,
  physicsBullet = 1,
  boom = 2,
  Scratch = 3,
  SuvivorButtle = 4,
  Burn = 5,
  Self = 6,
};

}  // namespace holdout
