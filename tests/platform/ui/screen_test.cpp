/*
 * Renders a canvas and a camera's background through a headless Display, then reads the picture
 * back and samples single pixels. Box places coloured images in canvas units, which come out at a
 * quarter of their size on this screen, so the tests give sizes in units and sample points in
 * pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/sprite.h"
#include "resources/resources.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace holdout {
namespace {

constexpr Color kBackground{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

bool Near(Color a, Color b) {
  constexpr float kTolerance = 0.08f;
  return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance &&
         std::abs(a.b - b.b) < kTolerance;
}

/// The interface drawn over the world on a headless 320x180 screen: a quarter of the reference size.
class UiScreenTest : public testing::Test {
 protected:
  UiScreenTest() {
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    // Found from the running executable, so the tests load the same data from whatever directory
    // they are started in.
    Resources::SetDataFolder(std::filesystem::canonical("/proc/self/exe").parent_path() / "data");
    RegisterGraphicsComponents();
    display_ = std::make_unique<Display>(Display::Options{.width = 320, .height = 180, .headless = true});
    Node* eye = engine_->CreateNode("Camera");
    eye->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetBackgroundColor(kBackground);
    canvas_ = engine_->CreateNode("Canvas")->AddComponent<Canvas>();
    Log::ResetFaultCount();
  }
  ~UiScreenTest() override {
    display_.reset();
    engine_.reset();
  }

  // One anchor serves as both anchors and as the pivot, so `position` runs from a point of the
  // canvas to the same point of the box: {1, 1} with {-40, -40} sets the box's top right corner 40
  // units in from the canvas's.
  Image& Box(Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    Node* node = engine_->CreateNode("Box", &canvas_->GetNode());
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* image = node->AddComponent<Image>();
    image->SetColor(color);
    return *image;
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Display> display_;
  Canvas* canvas_ = nullptr;
};

TEST_F(UiScreenTest, DrawsOverTheWorldAtTheScreensScale) {
  auto square = Resources::Load<Sprite>("textures/common/square");
  ASSERT_TRUE(square);
  Box({0, 0}, {0, 0}, {200, 200}, kGreen);                      // 50 pixels at the bottom left
  Box({1, 1}, {-40, -40}, {200, 200}, kRed).SetSprite(square);  // 10 in from the top right
  Image& bar = Box({0.5f, 0.5f}, {0, 0}, {400, 100}, kRed);     // half filled from the left
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.5f);
  display_->Draw();
  const PixelImage screen = display_->ReadScreen();
  // The green box ends at pixel 50, so 20 is inside it and 55 just outside.
  EXPECT_PRED2(Near, screen.At(20, 20), kGreen);
  EXPECT_PRED2(Near, screen.At(55, 20), kBackground);
  // The red square spans 260 to 310 across and 120 to 170 up; the second sample falls in the 10
  // pixel margin.
  EXPECT_PRED2(Near, screen.At(320 - 35, 180 - 35), kRed);
  EXPECT_PRED2(Near, screen.At(320 - 5, 180 - 5), kBackground);
  // The bar is 100 pixels wide, from 110 to 210, and its filled half ends at 160.
  EXPECT_PRED2(Near, screen.At(130, 90), kRed);
  EXPECT_PRED2(Near, screen.At(190, 90), kBackground);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
