#pragma once

#include <string>
#include <vector>

namespace holdout {

/// One weapon's prices, magazine, damage and rates, and how much each grows per upgrade level.
struct WeaponData {
  WeaponData() = default;
  explicit WeaponData(int id) : ID(id) {}

  int ID = 0;
  std::string Name;
  int Price = -1;
  int LevelUpBasePrice = 0;
  int LevelUpBasePriceAddCount = 0;
  int AmmunitionCount = -1;
  int AmmunitionCountAddCount = 0;
  int TotalAmmunitionCount = -1;  // 0 or less: unlimited
  float Damage = 0;
  float DamageAddCount = 0;
  float HeadShotRate = 1;
  float HeadShotRateAddCount = 0;
  float ShootSpeed = 1;
  float ShootSpeedAddCount = 0.1f;
  float ReloadSpeed = 1;
  float ReloadSpeedAddCount = 0;
  int UnlockLevel = 0;
  float BulletMoveSpeed = 50;

  /// A copy of the row; the unread bullet speed goes back to its default.
  WeaponData Clone() const {
    WeaponData copy = *this;
    copy.BulletMoveSpeed = WeaponData().BulletMoveSpeed;
    return copy;
  }
  /// The price of raising an upgrade from `level`, for any of the four.
  int LevelUpPrice(int level) const { return LevelUpBasePrice + level * LevelUpBasePriceAddCount; }
  bool HasUnlimitedReserve() const { return TotalAmmunitionCount <= 0; }
  bool operator==(const WeaponData&) const = default;
};

/// The weapon table of the data folder, rows in file order.
struct AllWeaponData {
  std::vector<WeaponData> Weapons;
};

}  // namespace holdout
