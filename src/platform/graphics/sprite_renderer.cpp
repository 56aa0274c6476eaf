/*
 * Turns a sprite, its draw mode, flips and colour into quads on the view's list. Bounds and
 * drawing both start from the same unflipped rectangle; LocalBounds() mirrors it itself, while
 * Render() leaves the mirroring to ScreenCorners().
 */
#include "graphics/sprite_renderer.h"

#include "graphics/sprite.h"
#include "scene/field_codecs.h"
#include "scene/schema.h"

namespace holdout {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Inherit<Renderer>();
  schema.Field("sprite", &SpriteRenderer::sprite_);
  schema.Field("color", &SpriteRenderer::color_);
  schema.Field("flipX", &SpriteRenderer::flipX_);
  schema.Field("flipY", &SpriteRenderer::flipY_);
  schema.Field("drawMode", &SpriteRenderer::drawMode_);
  schema.Field("size", &SpriteRenderer::size_);
}

namespace {

// The rectangle the sprite covers before flips: its bounds, or `size` around the same pivot.
Rect Unflipped(const Sprite& sprite, SpriteDrawMode mode, Vec2 size) {
  if (mode == SpriteDrawMode::Simple || sprite.bounds.width <= 0 || sprite.bounds.height <= 0)
    return sprite.bounds;
  // The pivot as a fraction of the bounds: x -1 with width 4 gives 0.25, so a size of 8 starts at
  // -2.
  const float pivotX = -sprite.bounds.x / sprite.bounds.width,
              pivotY = -sprite.bounds.y / sprite.bounds.height;
  return {-pivotX * size.x, -pivotY * size.y, size.x, size.y};
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  Rect rect = Unflipped(*sprite_, drawMode_, size_);
  // Mirroring about the pivot makes the old right edge the new left one: -1 to 2 becomes -2 to 1,
  // with the width unchanged.
  if (flipX_) rect.x = -rect.Right();
  if (flipY_) rect.y = -rect.Top();
  return rect;
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
  if (!sprite_ || color_.a <= 0) return false;
  out = TransformedBounds(LocalBounds());
  return true;
}

void SpriteRenderer::Render(const RenderView& view) const {
  if (!sprite_) return;
  std::array<SpritePiece, 9> pieces;
  // The unflipped rectangle is passed because ScreenCorners() applies the flips; LocalBounds()
  // here would move an off-centre sprite to the wrong side.
  const int count = SliceSprite(*sprite_, Unflipped(*sprite_, drawMode_, size_), 1, pieces);
  for (int i = 0; i < count; ++i)
    view.list->AddQuad(sprite_->texture.get(),
                       ScreenCorners(view, pieces[i].rect, pieces[i].uv, color_, flipX_, flipY_), Key(),
                       view.clip);
}

}  // namespace holdout
