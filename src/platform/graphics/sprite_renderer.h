#pragma once

#include <memory>

#include "graphics/material.h"
#include "graphics/renderer.h"
#include "scene/enum_names.h"

namespace holdout {

struct Sprite;

/// How a sprite fills its renderer: at its own size, or sliced to `size` keeping its border.
enum class SpriteDrawMode { Simple, Sliced };

template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr EnumName<SpriteDrawMode> kNames[] = {{"Simple", SpriteDrawMode::Simple},
                                                        {"Sliced", SpriteDrawMode::Sliced}};
};

/// Draws a sprite at its node with the node's whole transform, tinted by a colour.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  /// The size in units when sliced.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  /// Every sprite draws with the one sprite material.
  const Material& SharedMaterial() const { return Material::SpriteDefault(); }

  /// The sprite's rectangle around the node, in its own units, flips included.
  Rect LocalBounds() const;
  bool WorldBounds(Rect& out) const override;
  void Render(const RenderView& view) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{1, 1};
};

}  // namespace holdout
