// The gunner's weapons through the real template, clips and touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animation/animator.h"
#include "scene/log.h"
#include "support/gunner_stage.h"

namespace holdout {
namespace {

using support::GunnerStage;

class EveryWeapon : public ::testing::TestWithParam<int> {};

TEST_P(EveryWeapon, FiresAndHitsWhereTheFingerRests) {
  const int id = GetParam();
  GunnerStage stage(id);
  support::CountingEnemy* target = stage.Target({4, -9});
  const int magazine = stage.gunner->totalBalletCount;
  EXPECT_EQ(stage.gunner->currBalletCount, magazine) << "a full magazine to start";

  stage.Press(stage.Screen({4, -9 + 2.1f, 0}));
  stage.Frames(40);
  stage.Screenshot("weapon" + std::to_string(id));
  stage.Frames(110);
  stage.Release(stage.Screen({4, -9 + 2.1f, 0}));
  stage.Frames(5);

  EXPECT_FALSE(target->parts.empty()) << "weapon " << id << " hit nothing";
  EXPECT_EQ(Log::FaultCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gunner, EveryWeapon, ::testing::Range(1, 17));

}  // namespace
}  // namespace holdout
