#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The coin reward of a level, built step by step: a base that grows with the player's progress, and
/// shares for the kills, the survivors' health and the hit rate.
struct Settlement {
  void SetBasePart(int base, int rate);
  void SetEnemyPart(int totalEnemyCount, int killEnemyCount);
  void SetHitRatePart(int HitRatePercent, int lowHitRatePercent);
  void SetHPPart(int HPPercent, int lowHPPercent);
  /// Both totals under the assessment's coin multiplier.
  void SetTotalCount(bool isWin);

  int basePart = 0;
  int totalCount = 0;  // paid for a win
  int enemyPart = 0;
  int HPPart = 0;
  int HitRatePart = 0;
  int totalCountFault = 0;  // paid for a loss
  float killPercent = 0;
};

/// The shop's side of the settlement, on the "Global" object: what a level pays, and the bars that its
/// stars ask for.
class ShopDataManager final : public KivaAllScenesSingleton<ShopDataManager> {
 public:
  static void Describe(Schema<ShopDataManager>&) {}

  /// The reward of the level just played. The percentages are whole numbers.
  Settlement GetMoneyCount(int totalEnemyCount, int totalKilledEnemyCount, int HPPercent, int HitRatePercent,
                           bool isWin) const;
  /// The base share before it is divided: it grows with the level after the highest one won.
  int GetBasePart() const;

  int LowHPPercent() const { return lowHPPercent; }
  int LowHitRatePercent() const { return lowHitRatePercent; }

 private:
  int lowHPPercent = 50;
  int lowHitRatePercent = 40;
};

}  // namespace holdout
