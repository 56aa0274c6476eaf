/*
 * Lists the ways an enemy can enter and pairs each with its text.
 */
#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// How an enemy enters the level.
enum class SpecialStartType {
  None = 0,
  platform = 1,
  Parachute = 2,
  Tombstone = 3,
};

// A value added to the enum needs its own row here too.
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
