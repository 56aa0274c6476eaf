/*
 * Formats the player's record as readable text with a line per field.
 */
#include "data/player_data.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace holdout {

// The counters declared after NeedStartBeginnerLevel are left out, so unequal records can print
// alike.
std::string PlayerData::ToString() const {
  std::string weapons;
  // Weapon 3 with levels 1, 0, 2, 0 adds " 3:[1,0,2,0]".
  for (const WeaponLevelList& weapon : WeaponList)
    weapons += fmt::format(" {}:[{}]", weapon.WeaponID, fmt::join(weapon.LevelList, ","));
  return fmt::format(
      "UserID:{}\nMaxLevelCount:{}\nLevelGradeList:[{}]\nUserLevel:{}\nWeaponList:{}\nChooseWeapon:{}\n"
      "ChooseSecondWeapon:{}\nCurrPage:{}\nLowPhone:{}\nUserGroup:{}\nVersion:{}\nCoins:{}\n"
      "NeedStartBeginnerLevel:{}\n",
      ID, MaxLevelCount, fmt::join(LevelGradeList, ","), UserLevel, weapons, ChooseWeapon, ChooseSecondWeapon,
      CurrPage, LowPhone, UserGroup, Version, Coins, NeedStartBeginnerLevel);
}

}  // namespace holdout
