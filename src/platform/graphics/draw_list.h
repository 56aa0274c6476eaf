#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/rect.h"
#include "scene/enum_names.h"
#include "scene/math.h"

namespace holdout {

class Texture;
struct Sprite;

/// Where a quad goes among the others: by sorting layer (back to front), then order, then submission.
struct SortKey {
  int layer = 0;
  int32_t order = 0;
  // The linter takes the defaulted comparison's 0 for a null pointer.
  friend auto operator<=>(const SortKey&, const SortKey&) = default;  // NOLINT(modernize-use-nullptr)
};

/// The typefaces that text can be set in. Characters the display face lacks (Chinese) come from the
/// fallback face on their own.
enum class FontFace { Display, Fallback };

enum class TextAlign { Left, Center, Right };

template <>
struct EnumNames<FontFace> {
  static constexpr EnumName<FontFace> kNames[] = {{"Display", FontFace::Display},
                                                  {"Fallback", FontFace::Fallback}};
};
template <>
struct EnumNames<TextAlign> {
  static constexpr EnumName<TextAlign> kNames[] = {
      {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
};

/// How a piece of text looks. `size` is the face's size in pixels (its em; a line is a little taller).
struct TextStyle {
  float size = 32;
  Color color;
  FontFace face = FontFace::Display;
};

/// One corner of a quad: screen pixels (y up from the bottom left), its point on the texture (0 to 1,
/// y down as images are stored) and its colour.
struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
};

/// The quads of one frame, gathered in any order and drawn sorted. Components of the world submit to
/// it through their renderers; the interface submits to it as a ScreenDrawer.
class DrawList {
 public:
  struct Item {
    Texture* texture = nullptr;
    std::array<Vertex, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
    SortKey key;
    uint64_t sequence = 0;
    std::optional<Rect> clip;  // screen pixels; nothing outside it is drawn
  };

  explicit DrawList(Vec2 screenSize = {0, 0}) : screenSize_(screenSize) {}

  /// The size of the target in pixels.
  Vec2 ScreenSize() const { return screenSize_; }

  /// A textured quad; a null texture draws plain colour.
  void AddQuad(Texture* texture, const std::array<Vertex, 4>& corners, SortKey key,
               const std::optional<Rect>& clip = std::nullopt);
  /// A rectangle of plain colour.
  void AddRect(const Rect& rect, Color color, SortKey key, const std::optional<Rect>& clip = std::nullopt);
  /// The sprite stretched over `rect`. A sprite with a border is sliced in nine: corners keep the size
  /// they have at `unitPixels` pixels to a world unit, edges stretch one way and the centre both.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color, SortKey key,
                 const std::optional<Rect>& clip = std::nullopt, float unitPixels = 1);
  /// UTF-8 text; newlines break it. `anchor` is the top of the text at its left edge, middle or right
  /// edge as `align` says, and every line is aligned alike.
  void AddText(std::string_view text, const TextStyle& style, Vec2 anchor, TextAlign align, SortKey key,
               const std::optional<Rect>& clip = std::nullopt);
  /// The size in pixels that AddText would cover.
  static Vec2 MeasureText(std::string_view text, const TextStyle& style);

  const std::vector<Item>& Items() const { return items_; }
  /// Sorts by key, then by submission; stable, so equal keys keep the order they came in.
  void Sort();
  void Clear() { items_.clear(); }

 private:
  Vec2 screenSize_;
  std::vector<Item> items_;
  uint64_t nextSequence_ = 0;
};

/// Something drawn in screen pixels over every camera's picture, such as the interface. Register it
/// while it should be drawn (from OnEnable to OnDisable); drawers are asked once a frame, in the order
/// they registered, after the late steps.
class ScreenDrawer {
 public:
  virtual ~ScreenDrawer();
  virtual void DrawScreen(DrawList& list) = 0;

  static void Register(ScreenDrawer& drawer);
  static void Unregister(ScreenDrawer& drawer);
  static const std::vector<ScreenDrawer*>& All();
};

}  // namespace holdout
