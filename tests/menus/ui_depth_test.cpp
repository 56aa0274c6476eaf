#include <gtest/gtest.h>

#include "graphics/sprite_renderer.h"
#include "menus/ui_depth.h"
#include "support/sim_engine.h"
#include "ui/canvas.h"

namespace holdout {
namespace {

// On an interface node the order goes to a canvas of its own that sorts apart; on a world node to
// its renderers and those of its shown descendants. Once applied it stays until asked again.
TEST(UIDepth, LiftsTheDrawingOrderOnce) {
  support::SimEngine engine;
  Node* panel = engine->CreateNode("Panel");
  auto* lift = panel->AddComponent<UIDepth>();
  lift->order = 7;
  engine.Frames(1);
  const Canvas* canvas = panel->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 7);
  EXPECT_FALSE(lift->isSet);

  Node* prop = engine->CreateNode("Prop");
  auto* own = prop->AddComponent<SpriteRenderer>();
  auto* shown = engine->CreateNode("Shown", prop)->AddComponent<SpriteRenderer>();
  Node* hidden = engine->CreateNode("Hidden", prop);
  auto* unseen = hidden->AddComponent<SpriteRenderer>();
  hidden->SetActive(false);
  auto* world = prop->AddComponent<UIDepth>();
  world->isUI = false;
  world->order = 40;
  engine.Frames(1);
  EXPECT_EQ(own->SortingOrder(), 40);
  EXPECT_EQ(shown->SortingOrder(), 40);
  EXPECT_EQ(unseen->SortingOrder(), 0);

  shown->SetSortingOrder(3);
  engine.Frames(1);
  EXPECT_EQ(shown->SortingOrder(), 3) << "applied once";
  world->order = 41;
  world->isSet = true;
  engine.Frames(1);
  EXPECT_EQ(shown->SortingOrder(), 41);
}

}  // namespace
}  // namespace holdout
