/*
 * Gives each place a hit can land on a fixed number and pairs it with its spelling in a table for
 * code that works with the names as text.
 */
#pragma once

#include "scene/enum_names.h"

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
  // ROPE and BALLOON are gear, not body: FloaterZombie::SpecialCheck ends the zombie on a hit to
  // either, whatever the damage.
  ROPE = 15,
  BALLOON = 16,
};

template <>
struct EnumNames<EnemyPart> {
  // Nothing derives these rows from the enum, so a new enumerator needs its own row here.
  static constexpr EnumName<EnemyPart> kNames[] = {
      {"NONE", EnemyPart::NONE},
      {"UNDEFINED", EnemyPart::UNDEFINED},
      {"HEAD", EnemyPart::HEAD},
      {"BODY", EnemyPart::BODY},
      {"LEFT_ARM", EnemyPart::LEFT_ARM},
      {"LEFT_SHOULDER", EnemyPart::LEFT_SHOULDER},
      {"RIGHT_ARM", EnemyPart::RIGHT_ARM},
      {"RIGHT_SHOULDER", EnemyPart::RIGHT_SHOULDER},
      {"LEFT_UPPER_LEG", EnemyPart::LEFT_UPPER_LEG},
      {"LEFT_LOWER_LEG", EnemyPart::LEFT_LOWER_LEG},
      {"LEFT_FOOT", EnemyPart::LEFT_FOOT},
      {"RIGHT_UPPER_LEG", EnemyPart::RIGHT_UPPER_LEG},
      {"RIGHT_LOWER_LEG", EnemyPart::RIGHT_LOWER_LEG},
      {"RIGHT_FOOT", EnemyPart::RIGHT_FOOT},
      {"PELVIS", EnemyPart::PELVIS},
      {"ROPE", EnemyPart::ROPE},
      {"BALLOON", EnemyPart::BALLOON},
  };
};

}  // namespace holdout
