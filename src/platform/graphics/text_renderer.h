#pragma once

#include <string>

#include "graphics/renderer.h"
#include "graphics/text_anchor.h"
#include "scene/enum_names.h"

namespace holdout {

/// Text in the world at its node, set in the display face at the screen's resolution.
class TextRenderer final : public Renderer {
 public:
  static void Describe(Schema<TextRenderer>& schema);

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// The height of the face's em in world units.
  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment) { alignment_ = alignment; }
  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
  FontFace Face() const { return face_; }
  void SetFace(FontFace face) { face_ = face; }

  bool WorldBounds(Rect& out) const override;
  void Render(const RenderView& view) const override;

 private:
  /// The rectangle in the node's units of a text image of `imageSize` pixels set at `pixelSize`.
  Rect LocalRect(Vec2 imageSize, int pixelSize) const;

  std::string text_;
  float size_ = 1;
  Color color_;
  TextAlign alignment_ = TextAlign::Left;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  FontFace face_ = FontFace::Display;
  mutable Rect lastLocal_;  // from the last drawing, for culling
  mutable std::string lastText_;
};

}  // namespace holdout
