#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/text_anchor.h"
#include "scene/enum_names.h"
#include "ui/graphic.h"

namespace holdout {

/// A UTF-8 text in a node's rectangle. Characters the display face lacks, such as Chinese, come
/// from the fallback face. Lines wrap at the rectangle's width unless told to overflow.
class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// The height of a line in interface units.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) {
    wrap_ = wrap;
    shownFor_.clear();
  }

  /// The lines as drawn for a width in pixels at a line height in pixels.
  std::vector<std::string> Lines(float widthPixels, float sizePixels) const;

  void Draw(DrawList& list, SortKey key, const std::optional<Rect>& clip) const override;
  void BuildQuads(std::vector<UiQuad>&) const override {}

 private:
  std::string text_{};
  float fontSize_ = 28;
  // The lines last drawn and what they were set for: measuring every frame would cost more than drawing.
  mutable std::string shown_{};
  mutable std::string shownFor_{};
  mutable Vec2 shownAt_{0, 0};  // width and line height in pixels
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
};

}  // namespace holdout
