#include "graphics/sprite.h"

#include <gtest/gtest.h>

#include "graphics/texture.h"

namespace holdout {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

namespace {

bool Close(const Rect& a, const Rect& b) {
  constexpr float kTolerance = 1e-5f;
  return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance &&
         std::abs(a.width - b.width) < kTolerance && std::abs(a.height - b.height) < kTolerance;
}

/// A 40x20 pixel sprite at (10, 20) on a 100x100 atlas, 4 by 2 units, with a 1 unit border left and
/// right and 0.5 below and above: 10 and 5 pixels.
Sprite Button() {
  Sprite sprite;
  sprite.texture = Texture::FromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
  sprite.pixels = {10, 20, 40, 20};
  sprite.bounds = {-2, -1, 4, 2};
  sprite.border = {1, 0.5f, 1, 0.5f};
  return sprite;
}

TEST(SliceSprite, CornersKeepTheirSizeAndTheirPartOfTheAtlas) {
  const Sprite sprite = Button();
  std::array<SpritePiece, 9> pieces;
  ASSERT_EQ(SliceSprite(sprite, {0, 0, 300, 100}, 10, pieces), 9);
  // Rows go up the rectangle and down the image: the first piece is the bottom-left corner.
  EXPECT_PRED2(Close, pieces[0].rect, (Rect{0, 0, 10, 5}));
  EXPECT_PRED2(Close, pieces[0].uv, (Rect{0.1f, 0.35f, 0.1f, 0.05f}));
  EXPECT_PRED2(Close, pieces[4].rect, (Rect{10, 5, 280, 90}));  // the centre stretches both ways
  EXPECT_PRED2(Close, pieces[8].rect, (Rect{290, 95, 10, 5}));
  EXPECT_PRED2(Close, pieces[8].uv, (Rect{0.4f, 0.2f, 0.1f, 0.05f}));
}

TEST(SliceSprite, BordersShrinkWhenTheRectangleIsSmaller) {
  const Sprite sprite = Button();
  std::array<SpritePiece, 9> pieces;
  // 10 pixels wide holds the 20 pixels of left and right border at half size; no middle column.
  ASSERT_EQ(SliceSprite(sprite, {0, 0, 10, 100}, 10, pieces), 6);
  EXPECT_PRED2(Close, pieces[0].rect, (Rect{0, 0, 5, 5}));
  EXPECT_PRED2(Close, pieces[1].rect, (Rect{5, 0, 5, 5}));
}

TEST(SliceSprite, WithoutABorderItIsOnePiece) {
  Sprite sprite = Button();
  sprite.border = {};
  std::array<SpritePiece, 9> pieces;
  ASSERT_EQ(SliceSprite(sprite, {5, 5, 8, 8}, 10, pieces), 1);
  EXPECT_PRED2(Close, pieces[0].rect, (Rect{5, 5, 8, 8}));
  EXPECT_PRED2(Close, pieces[0].uv, (Rect{0.1f, 0.2f, 0.4f, 0.2f}));
}

}  // namespace
}  // namespace holdout
