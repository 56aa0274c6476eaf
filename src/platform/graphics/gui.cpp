/*
 * Turns label calls into text entries on one shared queue, which Display reaches as a friend.
 */
#include "graphics/gui.h"

#include "graphics/display.h"

namespace holdout {

DrawList& Gui::Queue() {
  static DrawList queue;
  return queue;
}

Rect Gui::FromTopLeft(const Rect& rect) {
  // Flips the y axis: on a screen 720 high, y 10 with height 30 becomes 720 - 10 - 30 = 680, the
  // bottom edge.
  return {rect.x, Display::ScreenSize().y - rect.y - rect.height, rect.width, rect.height};
}

void Gui::Label(const Rect& rect, std::string_view text, Color color, float size) {
  Label(rect, text, TextStyle{size, color, FontFace::Display}, TextAlign::Left);
}

void Gui::Label(const Rect& rect, std::string_view text, const TextStyle& style, TextAlign align) {
  const float x = align == TextAlign::Left    ? rect.x
                  : align == TextAlign::Right ? rect.Right()
                                              : rect.Center().x;
  Queue().AddText(text, style, {x, rect.Top()}, align, {}, rect);
}

}  // namespace holdout
