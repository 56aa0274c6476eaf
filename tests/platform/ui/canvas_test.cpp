#include "ui/canvas.h"

#include "graphics/camera.h"
#include "graphics/draw_list.h"
#include "ui_fixture.h"

namespace holdout {
namespace {

class CanvasTest : public UiFixture {};

/// Where widgets anchored to the corners, the middle and the edges of the canvas land on screens of
/// different shapes: the anchors hold, and margins scale with the canvas.
TEST_F(CanvasTest, AnchoredWidgetsStayInPlaceAcrossWindowSizes) {
  Canvas& canvas = MakeCanvas();
  Node& root = canvas.GetNode();
  // 20 units in from the top-right corner, 100 by 50.
  RectTransform& corner = MakeRect(root, "Corner", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});
  // Centred, 30 units above the middle.
  RectTransform& middle =
      MakeRect(root, "Middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {200, 40});
  // A bar along the bottom edge with 10-unit margins, 60 high, and a box in its left end.
  RectTransform& bar = MakeRect(root, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 60});
  RectTransform& inBar = MakeRect(bar.GetNode(), "InBar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {5, 0}, {40, 40});

  struct Case {
    Vec2 screen;
    CanvasScaleMode mode;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, CanvasScaleMode::SmallerRatio, 1},
      {{2560, 1080}, CanvasScaleMode::SmallerRatio, 1.5f},  // wider: height decides
      {{1024, 768}, CanvasScaleMode::SmallerRatio, 0.8f},   // narrower: width decides
      {{1024, 768}, CanvasScaleMode::Height, 768.0f / 720},
      {{1280, 720}, CanvasScaleMode::SmallerRatio, 1},  // and back again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    canvas.SetScaleMode(c.mode);
    SetScreen(c.screen);
    const float s = c.scale;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s);

    const Rect cornerRect = corner.ScreenBounds();
    EXPECT_NEAR(cornerRect.Right(), c.screen.x - 20 * s, 1e-3f);
    EXPECT_NEAR(cornerRect.Top(), c.screen.y - 20 * s, 1e-3f);
    EXPECT_NEAR(cornerRect.width, 100 * s, 1e-3f);

    const Rect middleRect = middle.ScreenBounds();
    EXPECT_NEAR(middleRect.Center().x, c.screen.x / 2, 1e-3f);
    EXPECT_NEAR(middleRect.Center().y, c.screen.y / 2 + 30 * s, 1e-3f);

    const Rect barRect = bar.ScreenBounds();
    EXPECT_NEAR(barRect.x, 10 * s, 1e-3f);
    EXPECT_NEAR(barRect.Right(), c.screen.x - 10 * s, 1e-3f);
    EXPECT_NEAR(barRect.y, 10 * s, 1e-3f);
    EXPECT_NEAR(barRect.height, 60 * s, 1e-3f);

    const Rect inBarRect = inBar.ScreenBounds();
    EXPECT_NEAR(inBarRect.x, 15 * s, 1e-3f);
    EXPECT_NEAR(inBarRect.Center().y, 40 * s, 1e-3f);
    EXPECT_NEAR(corner.AnchoredPosition().x, -20, 1e-3f);
  }
}

TEST_F(CanvasTest, CodeThatMovesANodeKeepsItsAnchoredOffsetOnResize) {
  Canvas& canvas = MakeCanvas();
  SetScreen({1280, 720});
  RectTransform& box = MakeRect(canvas.GetNode(), "Box", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
  // Moved through its node, as game code does with world positions (screen pixels here).
  box.GetNode().SetPosition({300, 200, 0});
  EXPECT_NEAR(box.AnchoredPosition().x, 300, 1e-3f);
  SetScreen({2560, 1080});  // wider, and 1.5 pixels to a unit: the corner it hangs from moves
  const Vec3 moved = box.GetNode().Position();
  EXPECT_NEAR(moved.x, 300 * 1.5f, 1e-3f);
  EXPECT_NEAR(moved.y, 200 * 1.5f, 1e-3f);
}

TEST_F(CanvasTest, ConvertsBetweenScreenPixelsAndARectanglesUnits) {
  Canvas& canvas = MakeCanvas();
  SetScreen({2560, 1440});  // scale 2
  RectTransform& panel = MakeRect(canvas.GetNode(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 200});
  Vec2 local{0, 0};
  ASSERT_TRUE(Canvas::ScreenToLocal(panel, {400, 300}, local));
  EXPECT_NEAR(local.x, 100, 1e-3f);
  EXPECT_NEAR(local.y, 100, 1e-3f);
  const Vec2 back = Canvas::LocalToScreen(panel, local);
  EXPECT_NEAR(back.x, 400, 1e-3f);
  EXPECT_NEAR(back.y, 300, 1e-3f);
}

TEST_F(CanvasTest, PlacesInterfaceNodesOverPositionsOfTheLevel) {
  Canvas& canvas = MakeCanvas();
  SetScreen({1280, 720});
  EXPECT_FALSE(Canvas::WorldToScreen({0, 0, 0})) << "no camera yet";
  Node* eye = engine_->CreateNode("Main Camera");
  eye->SetTag("MainCamera");
  eye->SetPosition({10, 5, -10});
  eye->AddComponent<Camera>()->SetOrthographicSize(10);  // 20 units high: 36 pixels to a unit

  // A marker over the level point (12, 7) is two units right of and above the camera's centre.
  RectTransform& marker =
      MakeRect(canvas.GetNode(), "Marker", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  const auto screen = Canvas::WorldToScreen({12, 7, 0});
  ASSERT_TRUE(screen);
  EXPECT_NEAR(screen->x, 640 + 72, 1e-2f);
  EXPECT_NEAR(screen->y, 360 + 72, 1e-2f);
  marker.GetNode().SetPosition({screen->x, screen->y, 0});
  EXPECT_NEAR(marker.AnchoredPosition().x, 712, 1e-2f);

  const auto world = Canvas::ScreenToWorld(Vec2(marker.GetNode().Position()), 10);
  ASSERT_TRUE(world);
  EXPECT_NEAR(world->x, 12, 1e-4f);
  EXPECT_NEAR(world->y, 7, 1e-4f);
}

TEST_F(CanvasTest, DrawsCanvasesBySortingOrderOverTheWorldWithMasksClipping) {
  // Made first but sorted last.
  Canvas& front = MakeCanvas("Front", 1);
  Canvas& back = MakeCanvas("Back", 0);
  SetScreen({1280, 720});
  Image& top = MakeBox(front.GetNode(), "Top", {0, 0}, {100, 100});
  top.SetColor({0, 0, 1, 1});
  top.SetTint({0.5f, 0.5f, 0.5f, 1});  // as a pressed button tints it
  Image& panel = MakeBox(back.GetNode(), "Panel", {-300, 0}, {200, 200});
  panel.GetNode().AddComponent<RectMask>();
  Image& spill = MakeBox(panel.GetNode(), "Spill", {100, 0}, {100, 100});  // half outside the panel
  spill.SetColor({1, 0, 0, 1});
  Image& hidden = MakeBox(back.GetNode(), "Hidden", {0, 0}, {10, 10});
  hidden.GetNode().SetActive(false);

  ASSERT_FALSE(ScreenDrawer::All().empty());
  DrawList list({1280, 720});
  for (ScreenDrawer* drawer : ScreenDrawer::All()) drawer->DrawScreen(list);
  list.Sort();
  const auto& items = list.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0].clip) << "the panel itself is not clipped";
  ASSERT_TRUE(items[1].clip);
  EXPECT_EQ(*items[1].clip, (Rect{240, 260, 200, 200}));
  EXPECT_EQ(items[1].corners[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(items[1].corners[0].position, Vec2(390, 310));
  EXPECT_EQ(items[2].corners[2].color, (Color{0, 0, 0.5f, 1}));
  EXPECT_EQ(items[2].corners[2].position, Vec2(690, 410));
  EXPECT_EQ(EventSystem::Raycast({430, 360}), &spill);
  EXPECT_EQ(EventSystem::Raycast({460, 360}), nullptr) << "masked away";
}

}  // namespace
}  // namespace holdout
