#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// A level's coin reward, share by share.
struct Settlement {
  int basePart = 0;
  int totalCount = 0;  // paid for a win
  int enemyPart = 0;
  int HPPart = 0;
  int HitRatePart = 0;
  int totalCountFault = 0;  // paid for a loss
  float killPercent = 0;
};

/// The shop's numbers on the "Global" object: the level reward and the thresholds of its stars.
class ShopDataManager final : public KivaAllScenesSingleton<ShopDataManager> {
 public:
  static void Describe(Schema<ShopDataManager>&) {}

  int LowHPPercent() const { return lowHPPercent; }
  int LowHitRatePercent() const { return lowHitRatePercent; }
  Settlement GetMoneyCount(int totalEnemyCount, int totalKilledEnemyCount, int HPPercent, int HitRatePercent,
                           bool isWin) const {
    (void)totalEnemyCount, (void)totalKilledEnemyCount, (void)HPPercent, (void)HitRatePercent, (void)isWin;
    return {};
  }

 private:
  int lowHPPercent = 50;
  int lowHitRatePercent = 40;
};

}  // namespace holdout
