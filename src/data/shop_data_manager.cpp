/*
 * Works out the coins paid at the end of a level. GetMoneyCount derives a base from the player's
 * progress, and Settlement splits it into shares for kills, hit rate and remaining health. The
 * base must be set first, because the other shares are computed from it, and the total last.
 */
#include "data/shop_data_manager.h"

#include <cmath>

#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "framework/qeth_debug.h"

namespace holdout {
namespace {

/// A share's rate to the base of the newest level, and of a level played again.
constexpr int kNewestRate = 2;
constexpr int kReplayedRate = 10;

int Divide(int numerator, int denominator) { return denominator == 0 ? 0 : numerator / denominator; }

/// A share of half the base per percent above the threshold's bar, in single precision.
int PercentPart(int percent, int threshold, int basePart) {
  // At or below the threshold the share is 0. Above it the whole percent counts, not just the
  // excess: 80 percent with a base of 525 gives 262 / 100 * 80 = 209.6, cut to 209.
  if (percent <= threshold) return 0;
  const int half = basePart / 2;  // whole coins: the half drops an odd coin before the float step
  const float perPercent = static_cast<float>(half) / 100.0f;
  return static_cast<int>(static_cast<float>(percent) * perPercent);
}

bool IsNewestLevel(GameDataManager& data) { return data.currChooseLevel == data.GetMaxLevelCount() + 1; }

}  // namespace

void Settlement::SetBasePart(int base, int rate) { basePart = Divide(base, rate); }

void Settlement::SetEnemyPart(int totalEnemyCount, int killEnemyCount) {
  // Divides before multiplying, so the remainder is lost: a base of 525 with 10 enemies, all
  // killed, pays 52 * 10 = 520.
  enemyPart = Divide(basePart, totalEnemyCount) * killEnemyCount;
  killPercent =
      totalEnemyCount == 0 ? 0.0f : static_cast<float>(killEnemyCount) / static_cast<float>(totalEnemyCount);
}

void Settlement::SetHitRatePart(int HitRatePercent, int lowHitRatePercent) {
  HitRatePart = PercentPart(HitRatePercent, lowHitRatePercent, basePart);
}

void Settlement::SetHPPart(int HPPercent, int lowHPPercent) {
  HPPart = PercentPart(HPPercent, lowHPPercent, basePart);
}

void Settlement::SetTotalCount(bool) {
  const UserLevelManager* assessment = UserLevelManager::Instance();
  const float gold = assessment ? assessment->GoldHighlyLevel() : 1.0f;
  totalCount =
      static_cast<int>(std::floor(static_cast<float>(basePart + enemyPart + HPPart + HitRatePart) * gold));
  // The same sum without the base share.
  totalCountFault = static_cast<int>(std::floor(static_cast<float>(enemyPart + HPPart + HitRatePart) * gold));
}

int ShopDataManager::GetBasePart() const {
  const int level = GameDataManager::Instance()->GetMaxLevelCount() + 1;
  if (level < 0) {
    Qeth_Debug::LogError("Get max level count value wrong");
    return 50;
  }
  // The three lines rise by 50, 100 and 200 per level and join without a jump: level 29 gives
  // 1500, level 30 gives 1550, level 59 gives 4450 and level 60 gives 4550.
  if (level < 30) return 50 + 50 * level;
  if (level < 60) return 100 * level - 1450;
  return 200 * level - 7450;
}

Settlement ShopDataManager::GetMoneyCount(int totalEnemyCount, int totalKilledEnemyCount, int HPPercent,
                                          int HitRatePercent, bool isWin) const {
  GameDataManager& data = *GameDataManager::Instance();
  const bool newest = IsNewestLevel(data);
  Settlement settlement;
  // The base follows the newest level even when an older one is played; only the rate differs. A
  // base of 1500 becomes 750 or 150.
  settlement.SetBasePart(GetBasePart(), newest ? kNewestRate : kReplayedRate);
  settlement.SetEnemyPart(totalEnemyCount, totalKilledEnemyCount);
  settlement.SetHitRatePart(HitRatePercent, lowHitRatePercent);
  settlement.SetHPPart(HPPercent, lowHPPercent);
  settlement.SetTotalCount(isWin);
  // Added after the total, so the extra coins are not multiplied by the gold factor and do not
  // enlarge the other shares.
  if (newest && isWin) {
    const LevelData* level = data.CurrLevelData();
    const int extra = level ? level->ExtraCouns : 0;
    settlement.totalCount += extra;
    settlement.basePart += extra;
  }
  return settlement;
}

}  // namespace holdout
