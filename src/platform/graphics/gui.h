#pragma once

#include <string_view>

#include "graphics/draw_list.h"
#include "graphics/rect.h"
#include "scene/math.h"

namespace holdout {

/// Immediate-mode labels for Component::OnGui: each call draws once, over everything else.
class Gui {
 public:
  /// Text inside `rect` (screen pixels, y up), from its top-left corner.
  static void Label(const Rect& rect, std::string_view text, Color color = {}, float size = 24);
  static void Label(const Rect& rect, std::string_view text, const TextStyle& style, TextAlign align);
  /// A rectangle given from the screen's top-left corner with y down, as immediate-mode layouts are
  /// often written, in the screen's own terms.
  static Rect FromTopLeft(const Rect& rect);

 private:
  friend class Display;
  /// Labels asked for since the last frame was shown.
  static DrawList& Queue();
};

}  // namespace holdout
