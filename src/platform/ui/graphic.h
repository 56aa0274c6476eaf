#pragma once

#include <array>
#include <optional>
#include <vector>

#include "graphics/draw_list.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

class RectTransform;
class Texture;
template <class C>
class Schema;

/// A quad in the node's own units; the graphic turns it into screen pixels when it draws.
struct UiQuad {
  std::array<Vertex, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
};

/// Something an interface canvas draws within a node's rectangle: the base of images and texts. It
/// can be a raycast target, which is what the pointer hits.
class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& schema);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  /// A multiplier over the colour that buttons fade for their looks, so that content's colour stays.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  /// The colour drawn: the colour times the tint.
  Color DrawnColor() const;

  /// The node's rectangle; null when the node has none.
  RectTransform* GetRectTransform() const;
  /// Whether a screen point falls on it.
  virtual bool HitTest(Vec2 screen) const;
  /// Adds its look to the list, in screen pixels.
  virtual void Draw(DrawList& list, SortKey key, const std::optional<Rect>& clip) const;
  /// Its quads in the node's own units.
  virtual void BuildQuads(std::vector<UiQuad>& out) const;

 protected:
  virtual Texture* QuadTexture() const { return nullptr; }

  Color color_{};
  bool raycastTarget_ = true;
  Color tint_{};
};

}  // namespace holdout
