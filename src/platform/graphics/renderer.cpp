/*
 * Gives drawable components their place in the sorting order and the geometry that carries a local
 * rectangle into the world or onto the screen. The layer index is cached with the table version it
 * was resolved under, so a redefined table leads to a fresh lookup.
 */
#include "graphics/renderer.h"

#include <algorithm>

#include "graphics/sorting_layer.h"
#include "graphics/sorting_layer_codec.h"
#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("sortingLayerName", &Renderer::sortingLayerName_);
  schema.Field("sortingOrder", &Renderer::sortingOrder_);
  schema.Field("maskInteraction", &Renderer::maskInteraction_);
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_.name = std::move(name);
  // -1 is below every valid index, so the next SortingLayerIndex() resolves the new name even when
  // the table's version has not changed.
  sortingLayerIndex_ = -1;
}

int Renderer::SortingLayerIndex() const {
  // Content sets the name directly, so the index is looked up when first needed.
  if (sortingLayerIndex_ < 0 || sortingLayerVersion_ != SortingLayer::Version()) {
    sortingLayerIndex_ = SortingLayer::Index(sortingLayerName_.name);
    sortingLayerVersion_ = SortingLayer::Version();
  }
  return sortingLayerIndex_;
}

Rect Renderer::TransformedBounds(const Rect& local) const {
  return TransformBounds(GetNode().LocalToWorld(), local);
}

std::array<Vertex, 4> Renderer::ScreenCorners(const RenderView& view, const Rect& local, const Rect& uv,
                                              Color color, bool flipX, bool flipY) const {
  const Mat4 toScreen = view.worldToScreen * GetNode().LocalToWorld();
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  const auto corner = [&](float x, float y, float u, float v) {
    // Flips negate the local coordinates before the transform, so they mirror about the node's
    // origin, not the rectangle's centre.
    const Vec4 screen = toScreen * Vec4(x * sx, y * sy, 0, 1);
    return Vertex{{screen.x, screen.y}, {u, v}, color};
  };
  // The bottom edge takes the larger v, since y runs up here and v runs down the image.
  return {corner(local.x, local.y, uv.x, uv.Top()), corner(local.Right(), local.y, uv.Right(), uv.Top()),
          corner(local.Right(), local.Top(), uv.Right(), uv.y), corner(local.x, local.Top(), uv.x, uv.y)};
}

}  // namespace holdout
