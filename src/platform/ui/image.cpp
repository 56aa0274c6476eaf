/*
 * Turns a sprite into quads over the node's rectangle, as the image type asks. Graphic::Draw calls
 * BuildQuads, which picks one quad, a bordered grid or a partial fill; the builders work in local
 * units and leave the colour to Draw. UvOf finds the sprite's box on its texture, and fractions of
 * the sprite, measured from its bottom left, are mapped into that box. Nothing is cached, so a
 * changed field shows at the next draw.
 */
#include "ui/image.h"

#include <algorithm>
#include <cmath>

#include "graphics/sprite.h"
#include "graphics/texture.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

/// The sprite's place on its texture: left, right, top and bottom, y down as images are stored.
struct UvBox {
  float left = 0, right = 1, top = 0, bottom = 1;
  Vec2 At(Vec2 fraction) const {
    // Turns a fraction with y up into v, which runs down: with top 0.25 and bottom 0.75, a y of 0
    // gives 0.75 and a y of 1 gives 0.25.
    return {left + (right - left) * fraction.x, bottom + (top - bottom) * fraction.y};
  }
};

// Without a usable texture the result is the full 0 to 1 box, which also avoids dividing by zero.
// Otherwise pixels become shares: x 64 and width 32 on a texture 128 wide give 0.5 to 0.75.
UvBox UvOf(const Sprite* sprite) {
  if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
    return {};
  const float width = static_cast<float>(sprite->texture->Width());
  const float height = static_cast<float>(sprite->texture->Height());
  const PixelRect& p = sprite->pixels;
  return {p.x / width, (p.x + p.width) / width, p.y / height, (p.y + p.height) / height};
}

/// An axis-aligned quad over `area` of the node, showing `uv` of the texture.
UiQuad Box(const Rect& area, const UvBox& uv) {
  UiQuad quad;
  quad.corners[0] = {area.Min(), {uv.left, uv.bottom}, {}};
  quad.corners[1] = {{area.Right(), area.y}, {uv.right, uv.bottom}, {}};
  quad.corners[2] = {area.Max(), {uv.right, uv.top}, {}};
  quad.corners[3] = {{area.x, area.Top()}, {uv.left, uv.top}, {}};
  return quad;
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Inherit<Graphic>()
      .Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Takes the size from the sprite's bounds, not its pixel rectangle, and leaves the node as it is
// without a sprite.
void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !sprite_) return;
  rect->SetSize({sprite_->bounds.width, sprite_->bounds.height});
}

Texture* Image::QuadTexture() const { return sprite_ ? sprite_->texture.get() : nullptr; }

void Image::BuildQuads(std::vector<UiQuad>& out) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect area = rect->LocalRect();
  // An empty area stops here because BuildRadial divides by its sides.
  if (area.width <= 0 || area.height <= 0) return;
  switch (type_) {
    case ImageType::Simple:
      out.push_back(Box(area, UvOf(sprite_.get())));
      break;
    case ImageType::Sliced:
      BuildSliced(area, out);
      break;
    case ImageType::Filled:
      BuildFilled(area, out);
      break;
  }
}

void Image::BuildSliced(const Rect& area, std::vector<UiQuad>& out) const {
  const UvBox uv = UvOf(sprite_.get());
  if (!sprite_ || !sprite_->border.Any()) {
    out.push_back(Box(area, uv));
    return;
  }
  const SpriteBorder& border = sprite_->border;
  // Borders shrink together when the rectangle is smaller than they are.
  const float across = border.left + border.right, up = border.bottom + border.top;
  // One factor serves both directions, so the corners keep their proportions. Borders of 30 and 30
  // in a width of 40 shrink by 2/3 to 20 each, leaving nothing for the middle.
  const float shrink =
      std::min({1.0f, across > 0 ? area.width / across : 1.0f, up > 0 ? area.height / up : 1.0f});
  const float xs[4] = {area.x, area.x + border.left * shrink, area.Right() - border.right * shrink,
                       area.Right()};
  const float ys[4] = {area.y, area.y + border.bottom * shrink, area.Top() - border.top * shrink, area.Top()};
  const Rect& b = sprite_->bounds;
  // Texture shares use the full borders, not the shrunken ones, so a small rectangle shows whole
  // corners drawn smaller.
  const float us[4] = {0, border.left / b.width, 1 - border.right / b.width, 1};
  const float vs[4] = {0, border.bottom / b.height, 1 - border.top / b.height, 1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      // A missing border or a squeezed-out middle gives a cell with no extent, which needs no
      // quad.
      if (cell.width <= 0 || cell.height <= 0) continue;
      const Vec2 low = uv.At({us[column], vs[row]}), high = uv.At({us[column + 1], vs[row + 1]});
      // UvBox takes top before bottom, so the v of the high corner goes third.
      out.push_back(Box(cell, {low.x, high.x, high.y, low.y}));
    }
}

void Image::BuildFilled(const Rect& area, std::vector<UiQuad>& out) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    BuildRadial(area, out);
    return;
  }
  const UvBox uv = UvOf(sprite_.get());
  const float a = fillAmount_;
  Rect part = area;
  Vec2 low{0, 0}, high{1, 1};  // the fraction of the sprite shown
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width = area.width * a;
    if (fillOrigin_ == 1) part.x = area.Right() - part.width;
    // The sprite is cropped along with the quad, not squeezed into it: an amount of 0.25 from
    // origin 1 draws the right quarter with the fractions 0.75 to 1.
    low.x = fillOrigin_ == 1 ? 1 - a : 0;
    high.x = fillOrigin_ == 1 ? 1 : a;
  } else {
    part.height = area.height * a;
    if (fillOrigin_ == 1) part.y = area.Top() - part.height;
    low.y = fillOrigin_ == 1 ? 1 - a : 0;
    high.y = fillOrigin_ == 1 ? 1 : a;
  }
  const Vec2 uvLow = uv.At(low), uvHigh = uv.At(high);
  out.push_back(Box(part, {uvLow.x, uvHigh.x, uvHigh.y, uvLow.y}));
}

void Image::BuildRadial(const Rect& area, std::vector<UiQuad>& out) const {
  constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const UvBox uv = UvOf(sprite_.get());
  const Vec2 centre = area.Center();
  const Vec2 half{area.width / 2, area.height / 2};
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  // An origin outside 0 to 3 takes the nearest valid start, so the table is not read past its
  // ends.
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  const float sweep = fillAmount_ * 360;

  // The edge of the rectangle along an angle from its centre.
  const auto edge = [&](float degrees) {
    const float radians = degrees * kDegToRad;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    // The ray leaves the rectangle at whichever side it meets first, hence the smaller distance. A
    // ray parallel to a side never meets it, and infinity takes that side out of the choice.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return centre + dir * std::min(tx, ty);
  };
  // The sweep turns at each corner it passes.
  std::vector<float> steps{0};
  const float cornerAngle = std::atan2(half.y, half.x) * kRadToDeg;
  for (float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle}) {
    // The angle from the start to the corner, in the direction of the sweep. Adding 720 keeps
    // fmod's input positive, since it would keep a minus sign. In a square filled clockwise from
    // the top, the corner at 315 gives -225 + 720 = 495, so 135.
    const float along = std::fmod((corner - start) * direction + 720, 360.0f);
    if (along > 0 && along < sweep) steps.push_back(along);
  }
  // The corners are listed by angle, not in the order the sweep passes them, so they are sorted
  // before the end is added. Half of that square gives 0, 45, 135 and 180: three triangles.
  std::sort(steps.begin(), steps.end());
  steps.push_back(sweep);

  const auto vertex = [&](Vec2 position) {
    const Vec2 fraction = (position - area.Min()) / Vec2(area.width, area.height);
    return Vertex{position, uv.At(fraction), {}};
  };
  // Neighbouring steps have no corner between them, so the outer edge of the triangle runs along
  // one side of the rectangle.
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    Vec2 from = edge(start + direction * steps[i]);
    Vec2 to = edge(start + direction * steps[i + 1]);
    if (direction < 0) std::swap(from, to);  // anticlockwise corners either way
    UiQuad quad;                             // a triangle: the last corner repeats
    quad.corners = {vertex(centre), vertex(from), vertex(to), vertex(to)};
    out.push_back(quad);
  }
}

}  // namespace holdout
