#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_data.pb.h"

namespace holdout {
namespace {

// Every shipped level keeps the rules its waves are played by: no empty wave, a count of enemies
// that the deaths can reach, time for the slow motion after the end, one survivor; and between them
// the levels have waves that wait and waves that join.
TEST(ShippedLevels, KeepTheRulesOfTheirWaves) {
  std::ifstream file(std::filesystem::path(HOLDOUT_DATA_FOLDER) / "levelDataB_QV", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  levels::AllLevelData all;
  ASSERT_TRUE(all.ParseFromString(bytes.str()));
  ASSERT_GE(all.levels_size(), 3);
  int waiting = 0;
  int joining = 0;
  for (int l = 0; l < all.levels_size(); ++l) {
    const levels::LevelData& level = all.levels(l);
    SCOPED_TRACE("level " + std::to_string(l + 1));
    ASSERT_GT(level.waves_size(), 0);
    int counted = 0;
    for (const levels::WaveData& wave : level.waves()) {
      EXPECT_GT(wave.items_size(), 0);
      (wave.needwait() ? waiting : joining) += 1;
      for (const levels::ItemData& item : wave.items()) counted += item.type() > 100 ? item.totalcount() : 1;
    }
    EXPECT_EQ(level.leveltotalenemycount(), counted);
    EXPECT_GT(level.timeafterend(), 0.8f);
    EXPECT_EQ(level.survivors_size(), 1);
  }
  EXPECT_GT(waiting, 0);
  EXPECT_GT(joining, 0);
}

}  // namespace
}  // namespace holdout
