#include "data/shop_data_manager.h"

#include <gtest/gtest.h>

#include "data/global_fixture.h"

namespace holdout {
namespace {

using support::GlobalFixture;

class Reward : public GlobalFixture {
 protected:
  Reward() {
    SetGroup(0);
    data->levelsData.emplace();
    data->levelsData->Levels.resize(8);
  }
  void Progress(int maxLevel, int chosen) {
    data->SelfData().MaxLevelCount = maxLevel;
    data->currChooseLevel = chosen;
  }
};

// The base grows with the level after the highest one won, continuous at its two breaks.
TEST_F(Reward, TheBaseGrowsWithProgress) {
  const int cases[][2] = {{0, 100}, {28, 1500}, {29, 1550}, {58, 4450}, {59, 4550}, {-2, 50}};
  for (const auto& [maxLevel, base] : cases) {
    Progress(maxLevel, 1);
    EXPECT_EQ(shop->GetBasePart(), base) << "MaxLevelCount " << maxLevel;
  }
  EXPECT_TRUE(Logged("Get max level count value wrong"));
}

// The worked examples: the newest level pays half its base and shares of it, a level played again a
// tenth; the thresholds must be passed, not met.
TEST_F(Reward, TheWorkedExamplesPayWhatTheyShould) {
  struct Case {
    int maxLevel, chosen, total, killed, hp, hitRate;
    int base, enemy, hpPart, hitPart, won, lost;
  };
  const Case cases[] = {
      {4, 5, 20, 20, 80, 60, 150, 140, 60, 45, 395, 245},
      {4, 3, 20, 20, 80, 60, 30, 20, 12, 9, 71, 41},
      {4, 5, 20, 10, 50, 40, 150, 70, 0, 0, 220, 70},
      {4, 5, 0, 0, 80, 60, 150, 0, 60, 45, 255, 105},
  };
  for (const Case& c : cases) {
    Progress(c.maxLevel, c.chosen);
    const Settlement s = shop->GetMoneyCount(c.total, c.killed, c.hp, c.hitRate, true);
    EXPECT_EQ(s.basePart, c.base);
    EXPECT_EQ(s.enemyPart, c.enemy);
    EXPECT_EQ(s.HPPart, c.hpPart);
    EXPECT_EQ(s.HitRatePart, c.hitPart);
    EXPECT_EQ(s.totalCount, c.won);
    EXPECT_EQ(s.totalCountFault, c.lost);
  }
}

// The assessment's coin multiplier scales both totals; the newest level's extra coins come on top of
// a win only, unscaled.
TEST_F(Reward, TheMultiplierScalesAndTheExtraCoinsComeOnTop) {
  Progress(4, 5);
  SetGroup(1);
  assessment->_currFaultCountSub = 10;  // 1.2
  data->levelsData->Levels[4].ExtraCouns = 30;
  const Settlement won = shop->GetMoneyCount(20, 20, 80, 60, true);
  EXPECT_EQ(won.totalCount, 474 + 30);
  EXPECT_EQ(won.basePart, 150 + 30);
  EXPECT_EQ(won.totalCountFault, 294);
  EXPECT_FLOAT_EQ(won.killPercent, 1);
  const Settlement lost = shop->GetMoneyCount(20, 20, 80, 60, false);
  EXPECT_EQ(lost.totalCount, 474);
  Progress(5, 5);
  EXPECT_EQ(shop->GetMoneyCount(20, 20, 80, 60, true).totalCount, 93) << "no extra once it is beaten";
}

}  // namespace
}  // namespace holdout
