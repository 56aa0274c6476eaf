#pragma once

#include <string>
#include <vector>

namespace holdout {

/// One owned weapon of the player with its four upgrade levels.
struct WeaponLevelList {
  WeaponLevelList() = default;
  explicit WeaponLevelList(int id) : WeaponID(id) {}

  int WeaponID = -1;
  std::vector<int> LevelList;  // damage, fire rate, magazine, reload

  WeaponLevelList Clone() const { return *this; }
  bool operator==(const WeaponLevelList&) const = default;
};

/// The player's record kept between runs: progress, stars, weapons, coins and the assessment's counters.
/// The members are stored in this order.
struct PlayerData {
  std::string ID;
  int MaxLevelCount = 0;
  std::vector<int> LevelGradeList;
  int UserLevel = 0;
  std::vector<WeaponLevelList> WeaponList;
  int ChooseWeapon = 1;
  int ChooseSecondWeapon = 10;
  int CurrPage = 1;
  int LowPhone = 0;
  int UserGroup = -1;
  std::string Version;
  int Coins = 0;
  bool NeedStartBeginnerLevel = true;
  int LowHitRateCountSub = 0;
  int LowHeadShotRateCountSub = 0;
  int FaultCountSub = 0;
  int GlodUseCountSub = 0;
  int UserCorrectionLevel = 0;
  int FaultCountInThisLevel = 0;
  int ContinuedFaultLevelCont = 0;
  int PrevLevelCont = 0;
  int TotalShotCount = 0;
  int TotalHitCount = 0;
  int TotalHeadCount = 0;
  int NGUsefulCount = 0;
  int NGStartCount = 0;

  /// A deep copy: values throughout, so it shares no list with this one.
  PlayerData Clone() const { return *this; }
  /// A multi-line text of the fields, beginning "UserID:".
  std::string ToString() const;
  bool operator==(const PlayerData&) const = default;
};

}  // namespace holdout
