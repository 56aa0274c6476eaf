/*
 * Works out interface rectangles from anchors, pivot and size delta, and keeps node positions in
 * step with them. A rectangle is derived on demand by asking up the chain of parents; the anchor
 * point and parent last used are stored, as the base from which the anchored position is read
 * back. Place sets the first position. Changes of anchors, pivot or size go through Relayout,
 * which shifts the node with its anchor point and hands its rectangle down to its children.
 */
#include "ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

template <>
struct FieldCodec<AnchoredPositionField> {
  static void Read(AnchoredPositionField& out, const ContentValue& value, ContentContext& context) {
    FieldCodec<Vec2>::Read(out.value, value, context);
  }
  static void Copy(AnchoredPositionField& to, const AnchoredPositionField& from, const CloneMap&) {
    // The owner leads back to the component being copied, since the field alone cannot tell where
    // the node is now. The copy's own owner is left as it is.
    const RectTransform* original = from.owner;
    to.live = original && original->placed_;
    to.value = to.live ? original->AnchoredPosition() : from.value;
  }
};

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Awake() {
  if (!placed_) Place();
}

void RectTransform::Place() {
  const Vec2 anchor = AnchorPoint(ParentRect());
  Node& node = GetNode();
  const Vec3 local = node.LocalPosition();
  // A live copy keeps the position its node already has; only the anchor point below is recorded
  // for it.
  if (!anchoredPosition_.live)
    node.SetLocalPosition(
        {anchor.x + anchoredPosition_.value.x, anchor.y + anchoredPosition_.value.y, local.z});
  appliedAnchor_ = anchor;
  appliedParent_ = node.Parent();
  placed_ = true;
}

RectTransform* RectTransform::ParentRectTransform() const {
  Node* parent = GetNode().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->LocalRect() : Rect{};
}

// The pivot picks a point between the two anchors. In a parent spanning -50 to 50, anchors 0 and 1
// with pivot 0.5 give 0, and with pivot 0 give -50.
Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  const Vec2 size = parent.Max() - parent.Min();
  const Vec2 low = parent.Min() + anchorMin_ * size;
  const Vec2 high = parent.Min() + anchorMax_ * size;
  return low + (high - low) * pivot_;
}

Rect RectTransform::LocalRect() const { return RectWithin(ParentRect()); }

Rect RectTransform::RectWithin(const Rect& parent) const {
  const Vec2 parentSize = parent.Max() - parent.Min();
  // Anchors 0 and 1 in a parent 100 wide with a size delta of -20 give a width of 80; equal
  // anchors leave the size delta alone as the size.
  const Vec2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchoredPosition() const {
  if (!placed_) return anchoredPosition_.value;
  const Vec3 local = GetNode().LocalPosition();
  // Under the same parent the local position still rests on the anchor point last applied, even if
  // the parent has since changed size and no relayout has run. A new parent makes that point
  // meaningless, so it is worked out afresh.
  const Vec2 anchor = GetNode().Parent() == appliedParent_ ? appliedAnchor_ : AnchorPoint(ParentRect());
  return Vec2(local.x, local.y) - anchor;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_.value = position;
  const Vec2 anchor = AnchorPoint(ParentRect());
  Node& node = GetNode();
  const Vec3 local{anchor.x + position.x, anchor.y + position.y, node.LocalPosition().z};
  if (local != node.LocalPosition()) node.SetLocalPosition(local);
  appliedAnchor_ = anchor;
  appliedParent_ = node.Parent();
  // Counts as placed from here, so a later Awake does not put the node back at its content
  // position.
  placed_ = true;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // The early return needs a placed node: before that, even unchanged values must reach Relayout,
  // which places it.
  if (placed_ && min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (placed_ && pivot == pivot_) return;
  pivot_ = pivot;
  Relayout();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (placed_ && delta == sizeDelta_) return;
  sizeDelta_ = delta;
  Relayout();
}

void RectTransform::SetSize(Vec2 size) {
  const Rect parent = ParentRect();
  // For a size of 150 in a parent of 200 with anchors 0 and 1, the size delta becomes -50.
  SetSizeDelta(size - (anchorMax_ - anchorMin_) * (parent.Max() - parent.Min()));
}

void RectTransform::Relayout() { RelayoutWithin(ParentRect()); }

void RectTransform::RelayoutWithin(const Rect& parent) {
  // Hidden nodes that never woke are placed too, so that code can read where they will show.
  if (!placed_) Place();
  Node& node = GetNode();
  const Vec2 anchor = AnchorPoint(parent);
  if (node.Parent() != appliedParent_) {
    // Re-parenting keeps the world position; the anchored position is what follows from it.
    appliedParent_ = node.Parent();
  } else if (anchor != appliedAnchor_) {
    // Moving by the anchor point's shift keeps the anchored position: if the point goes from 50 to
    // 100, a node at 60 goes to 110 and stays 10 away.
    const Vec3 local = node.LocalPosition();
    node.SetLocalPosition(
        {local.x + anchor.x - appliedAnchor_.x, local.y + anchor.y - appliedAnchor_.y, local.z});
  }
  appliedAnchor_ = anchor;
  for (const auto& component : node.Components())
    if (auto* controller = dynamic_cast<LayoutController*>(component.get());
        controller && component->IsActiveAndEnabled())
      controller->ArrangeChildren();
  // Each child's parent rectangle is this one: worked out once here, not again by every child.
  const Rect own = RectWithin(parent);
  // A child without a RectTransform is passed over, along with everything below it.
  for (Node* child : node.Children())
    if (auto* rect = child->GetComponent<RectTransform>()) rect->RelayoutWithin(own);
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
  const Rect rect = LocalRect();
  const Vec2 local[4] = {rect.Min(), {rect.Right(), rect.y}, rect.Max(), {rect.x, rect.Top()}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 world = GetNode().TransformPoint({local[i].x, local[i].y, 0});
    out[i] = {world.x, world.y};
  }
}

Rect RectTransform::ScreenBounds() const {
  Vec2 corners[4];
  ScreenCorners(corners);
  Vec2 low = corners[0], high = corners[0];
  // Takes all four corners, since under rotation any of them may be the outermost.
  for (const Vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return Rect::FromMinMax(low, high);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Vec3 point = GetNode().InverseTransformPoint({screen.x, screen.y, GetNode().Position().z});
  // Inverting a zero scale gives infinities or NaN; the output is then left untouched.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  local = {point.x, point.y};
  return true;
}

// Tests in the node's own units, so rotation and scale are accounted for. Points on the edges
// count as inside.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local{0, 0};
  if (!ScreenToLocal(screen, local)) return false;
  const Rect rect = LocalRect();
  return local.x >= rect.x && local.x <= rect.Right() && local.y >= rect.y && local.y <= rect.Top();
}

}  // namespace holdout
