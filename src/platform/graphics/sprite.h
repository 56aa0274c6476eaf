#pragma once

#include <array>
#include <memory>
#include <string>

#include "graphics/rect.h"
#include "scene/math.h"

namespace holdout {

class Texture;

/// The edges of a sprite that keep their size when it is stretched, in world units.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

/// A picture cut from a sheet's atlas, placed around its pivot. Loaded as "textures/<sheet>/<symbol>";
/// every sprite of a sheet shares the sheet's one texture.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  PixelRect pixels;     // on the atlas
  Rect bounds;          // in world units, the pivot at (0, 0)
  SpriteBorder border;  // zero on every side for a sprite that is not sliced

  /// Atlas pixels drawn for one world unit, across.
  float PixelsPerUnit() const { return bounds.width > 0 ? pixels.width / bounds.width : 0; }
};

/// A part of a sprite drawn over part of a rectangle: where it goes, and its part of the atlas as
/// fractions of the texture (y down, as images are stored).
struct SpritePiece {
  Rect rect;
  Rect uv;
};

/// The pieces that draw the sprite over `rect`: one, or up to nine when it has a border. The border
/// keeps `borderScale` of `rect`'s units to each of its world units, and shrinks when `rect` is smaller.
int SliceSprite(const Sprite& sprite, const Rect& rect, float borderScale, std::array<SpritePiece, 9>& out);

}  // namespace holdout
