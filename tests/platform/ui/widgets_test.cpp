#include <cmath>
#include <vector>

#include "graphics/sprite.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/slider.h"
#include "ui_fixture.h"

namespace holdout {
namespace {

class WidgetsTest : public UiFixture {
 protected:
  WidgetsTest() : canvas_(MakeCanvas()) { SetScreen({1280, 720}); }

  Canvas& canvas_;
};

/// The area the quads cover, each split along its first diagonal as it is drawn.
float CoveredArea(const std::vector<UiQuad>& quads) {
  const auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  };
  float area = 0;
  for (const UiQuad& quad : quads) {
    const auto& p = quad.corners;
    area += triangle(p[0].position, p[1].position, p[2].position) +
            triangle(p[0].position, p[2].position, p[3].position);
  }
  return area;
}

TEST_F(WidgetsTest, AFilledImageCoversItsAmountOfTheRectangle) {
  Image& image = MakeBox(canvas_.GetNode(), "Fill", {0, 0}, {200, 200});
  image.SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f},  {FillMethod::Horizontal, 1, true, 0.7f},
      {FillMethod::Vertical, 0, true, 0.25f},   {FillMethod::Vertical, 1, true, 1},
      {FillMethod::Radial360, 0, true, 0.125f}, {FillMethod::Radial360, 2, false, 0.5f},
      {FillMethod::Radial360, 3, true, 0.75f},  {FillMethod::Radial360, 1, true, 1},
      {FillMethod::Horizontal, 0, true, 0},     {FillMethod::Radial360, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << " amount " << c.amount);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    std::vector<UiQuad> quads;
    image.BuildQuads(quads);
    EXPECT_NEAR(CoveredArea(quads), c.amount * 200 * 200, 1);
  }

  // The bar grows from its origin: from the right edge, it reaches the left only at 1.
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillOrigin(1);
  image.SetFillAmount(0.25f);
  std::vector<UiQuad> quads;
  image.BuildQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].corners[0].position.x, 50);
  EXPECT_FLOAT_EQ(quads[0].corners[1].position.x, 100);
  EXPECT_FLOAT_EQ(quads[0].corners[0].uv.x, 0.75f);
  image.SetFillAmount(3);
  EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(WidgetsTest, ASlicedImageKeepsItsBordersAndNativeSizeIsTheSprites) {
  auto sprite = std::make_shared<Sprite>();
  sprite->bounds = {-50, -20, 100, 40};
  sprite->border = {10, 5, 20, 5};
  Image& image = MakeBox(canvas_.GetNode(), "Panel", {0, 0}, {300, 60});
  image.SetSprite(sprite);
  image.SetType(ImageType::Sliced);
  std::vector<UiQuad> quads;
  image.BuildQuads(quads);
  ASSERT_EQ(quads.size(), 9u);
  // Bottom-left corner, then the stretched middle: the corners keep the border's size.
  EXPECT_EQ(quads[0].corners[0].position, Vec2(-150, -30));
  EXPECT_EQ(quads[0].corners[2].position, Vec2(-140, -25));
  EXPECT_EQ(quads[4].corners[0].position, Vec2(-140, -25));
  EXPECT_EQ(quads[4].corners[2].position, Vec2(130, 25));
  EXPECT_NEAR(CoveredArea(quads), 300 * 60, 1e-2f);

  // Narrower than its borders: they shrink together and the middle column goes.
  image.GetRectTransform()->SetSizeDelta({15, 60});
  quads.clear();
  image.BuildQuads(quads);
  EXPECT_EQ(quads.size(), 6u);
  EXPECT_NEAR(CoveredArea(quads), 15 * 60, 1e-2f);

  // Native size, whatever the anchors.
  image.GetRectTransform()->SetAnchors({0, 0}, {1, 0});
  image.SetNativeSize();
  EXPECT_EQ(image.GetRectTransform()->Size(), Vec2(100, 40));
}

TEST_F(WidgetsTest, ASliderFillsItsShareOfTheAreaInItsDirection) {
  // The slider's area, and a fill inside it that stretches up and down.
  RectTransform& area =
      MakeRect(canvas_.GetNode(), "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
  RectTransform& fill = MakeRect(area.GetNode(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* slider = area.GetNode().AddComponent<Slider>();
  slider->SetRange(0, 200);
  slider->SetFillRect(&fill);
  std::vector<float> heard;
  slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });

  struct Case {
    SliderDirection direction;
    float value;
    Rect expected;  // screen pixels: the area spans 440 to 840 across and 340 to 380 up
  };
  const Case cases[] = {
      {SliderDirection::LeftToRight, 50, {440, 340, 100, 40}},
      {SliderDirection::RightToLeft, 50, {740, 340, 100, 40}},
      {SliderDirection::LeftToRight, 500, {440, 340, 400, 40}},  // clamped to the maximum
      {SliderDirection::LeftToRight, -5, {440, 340, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    slider->SetDirection(c.direction);
    slider->SetValue(c.value);
    const Rect shown = fill.ScreenBounds();
    EXPECT_NEAR(shown.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(shown.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(shown.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(shown.height, c.expected.height, 1e-3f);
  }
  // Upwards, once the fill spans the area across again.
  fill.SetAnchors({0, 0}, {1, 1});
  slider->SetDirection(SliderDirection::BottomToTop);
  slider->SetValue(100);
  const Rect upwards = fill.ScreenBounds();
  EXPECT_NEAR(upwards.width, 400, 1e-3f);
  EXPECT_NEAR(upwards.height, 20, 1e-3f);
  EXPECT_NEAR(upwards.y, 340, 1e-3f);
  EXPECT_EQ(heard, (std::vector<float>{50, 200, 0, 100}));

  // A filled image as the fill shows the value as its amount instead.
  auto* image = fill.GetNode().AddComponent<Image>();
  image->SetType(ImageType::Filled);
  slider->SetValue(150);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);

  // Pressing on it sets the value under the pointer.
  slider->SetDirection(SliderDirection::LeftToRight);
  area.GetNode().AddComponent<Image>();
  Press({540, 360});
  EXPECT_NEAR(slider->Value(), 50, 1e-3f);
  Release({540, 360});
}

TEST_F(WidgetsTest, AGridPlacesItsChildrenAndFollowsANewCellSizeAtOnce) {
  // A 400 by 300 grid from the top-left corner of the screen.
  RectTransform& gridRect = MakeRect(canvas_.GetNode(), "Grid", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300});
  auto* grid = gridRect.GetNode().AddComponent<GridLayout>();
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(&MakeRect(gridRect.GetNode(), "Cell" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0.5f, 0.5f}, {0, 0}, {10, 10}));
  cells[3]->GetNode().SetActive(false);  // hidden children take no cell
  grid->SetSpacing({10, 5});
  grid->SetConstraint(GridConstraint::Flexible, 0);
  grid->SetCellSize({100, 50});
  // Three fit across 400 with spacing 10, so the fourth shown child starts a second row.
  const Vec2 topLeft[] = {{0, 720}, {110, 720}, {220, 720}, {0, 0}, {0, 665}};
  for (int i : {0, 1, 2, 4}) {
    SCOPED_TRACE(i);
    const Rect bounds = cells[i]->ScreenBounds();
    EXPECT_NEAR(bounds.x, topLeft[i].x, 1e-3f);
    EXPECT_NEAR(bounds.Top(), topLeft[i].y, 1e-3f);
    EXPECT_NEAR(bounds.width, 100, 1e-3f);
    EXPECT_NEAR(bounds.height, 50, 1e-3f);
  }

  // A strip of one row whose cell width changes while it runs: neighbours move apart at once.
  grid->SetConstraint(GridConstraint::FixedRowCount, 1);
  grid->SetStartCorner(GridCorner::UpperRight);
  grid->SetCellSize({217.5f, 50});
  EXPECT_NEAR(cells[1]->GetNode().Position().x - cells[2]->GetNode().Position().x, 227.5f, 1e-3f);
  EXPECT_NEAR(cells[0]->ScreenBounds().Right(), 4 * 217.5f + 3 * 10, 1e-2f) << "filled from the right";
}

}  // namespace
}  // namespace holdout
