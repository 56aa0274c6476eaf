/*
 * Cuts a sprite into the pieces that draw it over a rectangle, pairing each part of the rectangle
 * with its part of the atlas. Four cut lines on each axis, once in the rectangle's units and once
 * in texture fractions, bound a grid of three by three pieces.
 */
#include "graphics/sprite.h"

#include <cmath>

#include "graphics/texture.h"

namespace holdout {

int SliceSprite(const Sprite& sprite, const Rect& rect, float borderScale, std::array<SpritePiece, 9>& out) {
  const float textureWidth = sprite.texture ? static_cast<float>(sprite.texture->Width()) : 1.0f;
  const float textureHeight = sprite.texture ? static_cast<float>(sprite.texture->Height()) : 1.0f;
  const float u0 = sprite.pixels.x / textureWidth,
              u1 = (sprite.pixels.x + sprite.pixels.width) / textureWidth;
  const float v0 = sprite.pixels.y / textureHeight,
              v1 = (sprite.pixels.y + sprite.pixels.height) / textureHeight;
  // The bounds are divisors further down, so a sprite without a positive size is drawn whole, as
  // one without a border is.
  if (!sprite.border.Any() || sprite.bounds.width <= 0 || sprite.bounds.height <= 0) {
    out[0] = {rect, {u0, v0, u1 - u0, v1 - v0}};
    return 1;
  }
  const SpriteBorder& border = sprite.border;
  // Borders wider than the rectangle shrink together, as a button drawn smaller than its corners.
  const float width = std::abs(rect.width), height = std::abs(rect.height);
  // Each axis shrinks by itself: borders of 1 and 1 at scale 1 over a width of 1 give fitX 0.5, so
  // the cuts fall at 0, 0.5, 0.5 and 1 from the left edge.
  float fitX = 1, fitY = 1;
  if ((border.left + border.right) * borderScale > width && border.left + border.right > 0)
    fitX = width / ((border.left + border.right) * borderScale);
  if ((border.bottom + border.top) * borderScale > height && border.bottom + border.top > 0)
    fitY = height / ((border.bottom + border.top) * borderScale);
  // A negative width or height runs from its start towards lower values, and the sign keeps the
  // borders pointing inward.
  const float signX = rect.width < 0 ? -1.0f : 1.0f, signY = rect.height < 0 ? -1.0f : 1.0f;
  const std::array<float, 4> xs{rect.x, rect.x + signX * border.left * borderScale * fitX,
                                rect.Right() - signX * border.right * borderScale * fitX, rect.Right()};
  const std::array<float, 4> ys{rect.y, rect.y + signY * border.bottom * borderScale * fitY,
                                rect.Top() - signY * border.top * borderScale * fitY, rect.Top()};
  // Borders are in world units, so these rates turn them into texture fractions; fitX and fitY are
  // left out, which squeezes the whole border picture into a shrunken border.
  const float uPerUnit = (u1 - u0) / sprite.bounds.width, vPerUnit = (v1 - v0) / sprite.bounds.height;
  const std::array<float, 4> us{u0, u0 + border.left * uPerUnit, u1 - border.right * uPerUnit, u1};
  // Rows run up the rectangle and down the image.
  const std::array<float, 4> vs{v1, v1 - border.bottom * vPerUnit, v0 + border.top * vPerUnit, v0};
  int count = 0;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const float w = xs[column + 1] - xs[column], h = ys[row + 1] - ys[row];
      // A side without a border, or a middle squeezed to nothing, gives no piece, so only the
      // first `count` entries of `out` are filled.
      if (w == 0 || h == 0) continue;
      out[count++] = {{xs[column], ys[row], w, h},
                      {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]}};
    }
  return count;
}

}  // namespace holdout
