#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// The body part a hit landed on. Bullets find it by the hit collider's name; props and blasts pass
/// BODY. The numbers are stored in replays and content.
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

/// How an enemy finally died; it picks the death animation and travels in replay records.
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

/// How an enemy enters the level.
enum class SpecialStartType {
  None = 0,
  platform = 1,
  Parachute = 2,
  Tombstone = 3,
};

template <>
struct EnumNames<EnemyPart> {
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

template <>
struct EnumNames<EnemyHitType> {
  static constexpr EnumName<EnemyHitType> kNames[] = {
      {"HEADSHOOT", EnemyHitType::HEADSHOOT}, {"BODYSHOOT", EnemyHitType::BODYSHOOT},
      {"ARMSHOOT", EnemyHitType::ARMSHOOT},   {"LEGSHOOT", EnemyHitType::LEGSHOOT},
      {"BOOMRIGHT", EnemyHitType::BOOMRIGHT}, {"BOOMLEFT", EnemyHitType::BOOMLEFT},
      {"BURNING", EnemyHitType::BURNING},     {"Rope", EnemyHitType::Rope},
      {"Balloon", EnemyHitType::Balloon},
  };
};

template <>
struct EnumNames<DamageType> {
  static constexpr EnumName<DamageType> kNames[] = {
      {"buttle", DamageType::buttle},
      {"physicsBullet", DamageType::physicsBullet},
      {"boom", DamageType::boom},
      {"Scratch", DamageType::Scratch},
      {"SuvivorButtle", DamageType::SuvivorButtle},
      {"Burn", DamageType::Burn},
      {"Self", DamageType::Self},
  };
};

template <>
struct EnumNames<SpecialStartType> {
  static constexpr EnumName<SpecialStartType> kNames[] = {
      {"None", SpecialStartType::None},
      {"platform", SpecialStartType::platform},
      {"Parachute", SpecialStartType::Parachute},
      {"Tombstone", SpecialStartType::Tombstone},
  };
};

}  // namespace holdout
