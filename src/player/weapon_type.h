/*
 * Gives weapons and spread patterns fixed numbers and pairs each value with its text name through
 * EnumNames. The numbers are written out because other data refers to weapons by id, so inserting
 * one must not shift the rest.
 */
#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// The weapon ids of the weapon table and the player's record; the gunner's weapon index is the id - 1.
enum class WeaponType {
  // By the id - 1 rule Pistol45 is index 0 and K98 index 15, while Empty gives -1 and must be
  // ruled out before indexing.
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
  // A separate id from Spas, so a comparison with Spas doesn't match it.
  Spas_Special_Only = 12,
  M4A1 = 13,
  Scarl = 14,
  AUG = 15,
  K98 = 16,
};

// A new weapon needs a row here as well as an enumerator.
template <>
struct EnumNames<WeaponType> {
  static constexpr EnumName<WeaponType> kNames[] = {
      {"Empty", WeaponType::Empty},
      {"Pistol45", WeaponType::Pistol45},
      {"Pistol45s", WeaponType::Pistol45s},
      {"Mauser", WeaponType::Mauser},
      {"Spas", WeaponType::Spas},
      {"TommyGun", WeaponType::TommyGun},
      {"RocketLauncher", WeaponType::RocketLauncher},
      {"GrenadeLauncher", WeaponType::GrenadeLauncher},
      {"Flamethrower", WeaponType::Flamethrower},
      {"Schmeisser", WeaponType::Schmeisser},
      {"AK47", WeaponType::AK47},
      {"MG42", WeaponType::MG42},
      {"Spas_Special_Only", WeaponType::Spas_Special_Only},
      {"M4A1", WeaponType::M4A1},
      {"Scarl", WeaponType::Scarl},
      {"AUG", WeaponType::AUG},
      {"K98", WeaponType::K98},
  };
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
