/*
 * Turns rectangles, sprites and text into textured quads and puts them in drawing order. AddRect,
 * AddSprite and AddText each work out corners and end in AddQuad, which numbers every item it
 * keeps, so that Sort can settle equal keys. Until Sort runs, items stand in submission order. The
 * rest keeps one process-wide list of screen drawers as bare pointers, which is why a drawer's
 * destructor takes it out again.
 */
#include "graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "graphics/fonts.h"
#include "graphics/sprite.h"
#include "graphics/texture.h"

namespace holdout {
namespace {

// Never destroyed, since drawers that are statics themselves unregister at exit.
std::vector<ScreenDrawer*>& Drawers() {
  static auto& drawers = *new std::vector<ScreenDrawer*>;
  return drawers;
}

// Positions grow upward while texture coordinates grow downward, so the bottom corners take
// uv.Top(): with uv {0, 0, 1, 1} the bottom-left corner reads (0, 1), the image's last row.
std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv, Color color) {
  return {{{{rect.x, rect.y}, {uv.x, uv.Top()}, color},
           {{rect.Right(), rect.y}, {uv.Right(), uv.Top()}, color},
           {{rect.Right(), rect.Top()}, {uv.Right(), uv.y}, color},
           {{rect.x, rect.Top()}, {uv.x, uv.y}, color}}};
}

}  // namespace

void DrawList::AddQuad(Texture* texture, const std::array<Vertex, 4>& corners, SortKey key,
                       const std::optional<Rect>& clip) {
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  // The item holds a bare pointer, so the texture must live until the list has been drawn.
  items_.push_back({texture ? texture : Texture::White().get(), corners, key, nextSequence_++, clip});
}

void DrawList::AddRect(const Rect& rect, Color color, SortKey key, const std::optional<Rect>& clip) {
  // Cut here rather than by the device: a stretched texture clipped to a sliver can round to nothing.
  const Rect shown = clip ? rect.Intersect(*clip) : rect;
  if (shown.width <= 0 || shown.height <= 0) return;
  // No clip is passed on, because the rectangle is already cut to it.
  AddQuad(nullptr, Corners(shown, {0, 0, 1, 1}, color), key);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color, SortKey key,
                         const std::optional<Rect>& clip, float unitPixels) {
  std::array<SpritePiece, 9> pieces;
  // Only the first `count` pieces are filled in.
  const int count = SliceSprite(sprite, rect, unitPixels, pieces);
  for (int i = 0; i < count; ++i)
    AddQuad(sprite.texture.get(), Corners(pieces[i].rect, pieces[i].uv, color), key, clip);
}

void DrawList::AddText(std::string_view text, const TextStyle& style, Vec2 anchor, TextAlign align,
                       SortKey key, const std::optional<Rect>& clip) {
  const TextImage* image = Fonts::Get(text, style.face, static_cast<int>(std::lround(style.size)), align);
  if (!image) return;
  const float width = static_cast<float>(image->width), height = static_cast<float>(image->height);
  // With centre alignment, a width of 101 at x = 200 starts at 149.5, which rounds to 150. The
  // anchor is the top, so the height is taken off y.
  const float left = align == TextAlign::Left    ? anchor.x
                     : align == TextAlign::Right ? anchor.x - width
                                                 : anchor.x - width / 2;
  // Whole pixels keep the glyphs as sharp as they were set.
  const Rect rect{std::round(left), std::round(anchor.y) - height, width, height};
  AddQuad(image->texture.get(), Corners(rect, {0, 0, 1, 1}, style.color), key, clip);
}

Vec2 DrawList::MeasureText(std::string_view text, const TextStyle& style) {
  // Rounds the size as AddText does, so both ask for the same setting of the text.
  return Fonts::Measure(text, style.face, static_cast<int>(std::lround(style.size)));
}

void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // Sequence numbers differ between items, so no two compare equal and std::sort gives the same
    // result as a stable sort.
    return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
  });
}

ScreenDrawer::~ScreenDrawer() { Unregister(*this); }

void ScreenDrawer::Register(ScreenDrawer& drawer) {
  auto& drawers = Drawers();
  // Registering twice keeps the first place in the order and draws once.
  if (std::find(drawers.begin(), drawers.end(), &drawer) == drawers.end()) drawers.push_back(&drawer);
}

void ScreenDrawer::Unregister(ScreenDrawer& drawer) { std::erase(Drawers(), &drawer); }

const std::vector<ScreenDrawer*>& ScreenDrawer::All() { return Drawers(); }

}  // namespace holdout
