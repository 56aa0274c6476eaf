#include <gtest/gtest.h>

#include "menus/resource_loading.h"
#include "support/sim_engine.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace holdout {
namespace {

// Each frame the bar closes 70% of its gap: given 3 of 9 it nears a third from below and never
// passes it; a target past the end shows a full bar.
TEST(ResourceLoading, TheBarEasesToItsTargetWithoutOvershoot) {
  support::SimEngine engine;
  Node* node = engine->CreateNode("Boot");
  node->AddComponent<Canvas>();
  node->AddComponent<RectTransform>();
  auto* view = node->AddComponent<ResourceLoadingView>();
  Node* bar = engine->CreateNode("Fill", node);
  bar->AddComponent<RectTransform>();
  view->SliderImage = bar->AddComponent<Image>();
  view->SliderImage->SetFillAmount(0);
  auto* screen = node->AddComponent<ResourceLoading>();
  screen->Init();

  screen->SetSliderImage(3, 9);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(view->SliderImage->FillAmount(), 0.7f / 3);
  float previous = 0;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Frames(1);
    const float fill = view->SliderImage->FillAmount();
    EXPECT_GE(fill, previous) << "frame " << frame;
    EXPECT_LE(fill, 1.0f / 3) << "frame " << frame;
    previous = fill;
  }
  EXPECT_FLOAT_EQ(previous, 1.0f / 3);

  screen->SetSliderImage(10, 9);
  engine.Frames(8);
  EXPECT_FLOAT_EQ(view->SliderImage->FillAmount(), 1);
}

}  // namespace
}  // namespace holdout
