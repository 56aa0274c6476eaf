#include <gtest/gtest.h>

#include "enemies/enemy_base.h"
#include "graphics/sprite_renderer.h"
#include "scene/node.h"
#include "world/acceleration_bands.h"
#include "world/world_level.h"

namespace holdout::test {
namespace {

constexpr const char* kIceStage = R"({
  "extends": "Level/1",
  "children": {"Ice1": {"extends": "Prop/DecelerationBands", "position": [7.5, -6.3]}}
})";

// A runner on the ice slows to its rate and pulses in its tint; when the ice melts under it, it
// eases back to its own pace and takes its own colours again.
TEST_F(WorldLevel, AZombieOnMeltingIceGetsItsPaceAndColourBack) {
  Open(kIceStage, "Waves { Items { type: 10 routeIndex: 1 } }", 1);
  auto* ice = Stage("Ice1")->GetComponent<AccelerationBands>();
  ASSERT_NE(ice, nullptr);
  Ref<AccelerationBands> melting(ice);
  EnemyBase* runner = nullptr;
  ASSERT_TRUE(RunUntil([&] { return !Living().empty() && (runner = Living().front()); }));
  const auto pace = [&] {
    const float from = runner->GetNode().Position().x;
    Frames(30);
    return (from - runner->GetNode().Position().x) * 2;
  };
  const float own = pace();
  ASSERT_TRUE(RunUntil([&] { return runner->_bandsSpeedRate < 0.6f; }, 900)) << "it reaches the ice";
  EXPECT_FLOAT_EQ(runner->_targetBandSpeedRate, ice->SpeedRate);
  EXPECT_LT(pace(), own * 0.65f);
  ASSERT_FALSE(runner->_allACCSpriteRenderers.empty());
  EXPECT_NE(runner->_allACCSpriteRenderers.front()->GetColor(), runner->_allACCStartColor.front());

  ice->LimitTime = 0.01f;
  ASSERT_TRUE(RunUntil([&] { return !melting; }, 30)) << "the ice melts away";
  Frames(1);
  EXPECT_FLOAT_EQ(runner->_targetBandSpeedRate, 1);
  for (size_t i = 0; i < runner->_allACCSpriteRenderers.size(); ++i)
    EXPECT_EQ(runner->_allACCSpriteRenderers[i]->GetColor(), runner->_allACCStartColor[i]);
  Frames(150);
  EXPECT_NEAR(runner->_bandsSpeedRate, 1, 0.02f);
  EXPECT_NEAR(pace(), own, own * 0.1f);
}

}  // namespace
}  // namespace holdout::test
