/*
 * Draws a node's rectangle as coloured quads. Draw gets them from the virtual BuildQuads in local
 * units, moves the corners through the node's transform and hands them to the draw list.
 * Subclasses change the look by overriding BuildQuads and QuadTexture.
 */
#include "ui/graphic.h"

#include "scene/node.h"
#include "scene/schema.h"
#include "ui/rect_transform.h"

namespace holdout {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

Color Graphic::DrawnColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::GetRectTransform() const { return GetNode().GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screen) const {
  const RectTransform* rect = GetRectTransform();
  return rect && rect->ContainsScreenPoint(screen);
}

void Graphic::BuildQuads(std::vector<UiQuad>& out) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect r = rect->LocalRect();
  UiQuad quad;
  // Local y runs up but v runs down, so the bottom corners take v = 1.
  quad.corners[0] = {r.Min(), {0, 1}, {}};
  quad.corners[1] = {{r.Right(), r.y}, {1, 1}, {}};
  quad.corners[2] = {r.Max(), {1, 0}, {}};
  quad.corners[3] = {{r.x, r.Top()}, {0, 0}, {}};
  out.push_back(quad);
}

void Graphic::Draw(DrawList& list, SortKey key, const std::optional<Rect>& clip) const {
  const Color color = DrawnColor();
  // Only drawing stops at zero alpha; HitTest ignores colour, so an invisible graphic can still
  // catch the pointer.
  if (color.a <= 0) return;
  std::vector<UiQuad> quads;
  BuildQuads(quads);
  const Node& node = GetNode();
  Texture* texture = QuadTexture();
  for (UiQuad& quad : quads) {
    for (Vertex& corner : quad.corners) {
      const Vec3 screen = node.TransformPoint({corner.position.x, corner.position.y, 0});
      corner.position = {screen.x, screen.y};
      corner.color = color;
    }
    list.AddQuad(texture, quad.corners, key, clip);
  }
}

}  // namespace holdout
