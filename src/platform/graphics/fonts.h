#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "graphics/draw_list.h"
#include "scene/math.h"

namespace holdout {

class Texture;

/// A piece of text set in white, ready to tint: its texture and its size in pixels.
struct TextImage {
  std::shared_ptr<Texture> texture;
  int width = 0;
  int height = 0;
};

/// The two typefaces and the text images made with them. The faces are found once, when first needed;
/// texts are set once and kept while they are drawn.
class Fonts {
 public:
  /// Finds both faces; a missing one is a fault that names what to install. True when both are there.
  static bool Find();
  static const std::filesystem::path& FacePath(FontFace face);

  /// The text set at `pixelSize` (the face's em in pixels), lines aligned as `align` says. Null for
  /// an empty text or when the face is missing.
  static const TextImage* Get(std::string_view text, FontFace face, int pixelSize, TextAlign align);
  static Vec2 Measure(std::string_view text, FontFace face, int pixelSize);
  /// Forgets text images not asked for since the last call; the display calls it once a frame.
  static void Collect();
  static void Clear();
};

}  // namespace holdout
