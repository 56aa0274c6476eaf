#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// The weapon ids of the weapon table, the player record and the shop. The gunner's weapon index is the
/// id minus 1.
enum class WeaponType {
  Empty = 0,
  Pistol45 = 1,
  Pistol45s = 2,
  Mauser = 3,
  Spas = 4,
  TommyGun = 5,
  RocketLauncher = 6,
  GrenadeLauncher = 7,
  Flamethrower = 8,
  Schmeisser = 9,
  AK47 = 10,
  MG42 = 11,
  Spas_Special_Only = 12,
  M4A1 = 13,
  Scarl = 14,
  AUG = 15,
  K98 = 16,
};

/// How a weapon's shots spread.
enum class WeaponSpreadType { UNSPREAD = 0, DEAT_TO_UP = 1, UP_AND_DOWN = 2 };

template <>
struct EnumNames<WeaponSpreadType> {
  static constexpr EnumName<WeaponSpreadType> kNames[] = {{"UNSPREAD", WeaponSpreadType::UNSPREAD},
                                                          {"DEAT_TO_UP", WeaponSpreadType::DEAT_TO_UP},
                                                          {"UP_AND_DOWN", WeaponSpreadType::UP_AND_DOWN}};
};

}  // namespace holdout
