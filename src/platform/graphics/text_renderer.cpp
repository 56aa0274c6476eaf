#include "graphics/text_renderer.h"

#include <cmath>

#include "graphics/fonts.h"
#include "graphics/texture.h"
#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void TextRenderer::Describe(Schema<TextRenderer>& schema) {
  schema.Inherit<Renderer>();
  schema.Field("text", &TextRenderer::text_);
  schema.Field("size", &TextRenderer::size_);
  schema.Field("color", &TextRenderer::color_);
  schema.Field("alignment", &TextRenderer::alignment_);
  schema.Field("anchor", &TextRenderer::anchor_);
  schema.Field("face", &TextRenderer::face_);
}

Rect TextRenderer::LocalRect(Vec2 imageSize, int pixelSize) const {
  const float unitsPerPixel = size_ / static_cast<float>(pixelSize);
  const float width = imageSize.x * unitsPerPixel, height = imageSize.y * unitsPerPixel;
  const int column = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
  return {-width * 0.5f * static_cast<float>(column), -height + height * 0.5f * static_cast<float>(row),
          width, height};
}

bool TextRenderer::WorldBounds(Rect& out) const {
  if (text_.empty() || size_ <= 0 || color_.a <= 0) return false;
  if (lastText_ != text_) {
    // Not drawn yet at this text: it cannot be placed without setting it, so it is never culled.
    out = {-1e30f, -1e30f, 2e30f, 2e30f};
    return true;
  }
  out = TransformBounds(GetNode().LocalToWorld(), lastLocal_);
  return true;
}

void TextRenderer::Render(const RenderView& view) const {
  const float scale = std::abs(GetNode().LossyScale().y);
  const int pixelSize = static_cast<int>(std::lround(size_ * scale * view.pixelsPerUnit));
  if (pixelSize <= 0) return;
  const TextImage* image = Fonts::Get(text_, face_, pixelSize, alignment_);
  if (!image) return;
  // Set at the size it shows on screen, so that it stays sharp however the node is scaled.
  lastLocal_ = LocalRect({image->width, image->height}, pixelSize);
  lastText_ = text_;
  view.list->AddQuad(image->texture.get(), ScreenCorners(view, lastLocal_, {0, 0, 1, 1}, color_), Key(),
                     view.clip);
}

}  // namespace holdout
