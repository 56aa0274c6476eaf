#pragma once

#include "graphics/rect.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;
template <class V, class>
struct FieldCodec;

/// Something that places the children of its node, asked before they follow their parent's rectangle.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void ArrangeChildren() = 0;
};

class RectTransform;

/// The anchored position as content writes it. A copy of a node that is already placed takes the
/// original's place as it is now, so that cloning keeps what code has moved since.
struct AnchoredPositionField {
  Vec2 value{0, 0};
  bool live = false;  // copied from a placed node: the copy's node position stands
  const RectTransform* owner = nullptr;
};

/// The rectangle of an interface node within its parent's: anchors pick a part of the parent's
/// rectangle, the size delta grows it, and the anchored position places the pivot from its anchor point.
/// The node's local position is the master; it moves with the anchors whenever the parent's rectangle
/// changes, so layouts stay anchored when the window resizes.
class RectTransform : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 delta);

  /// The pivot's offset from its anchor point, in the parent's units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The rectangle in the node's own units, around its pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Max() - LocalRect().Min(); }
  /// Sets the size delta so that the rectangle has this size under its present anchors.
  void SetSize(Vec2 size);

  /// Corners in screen pixels (world positions of interface nodes), bottom-left first, anticlockwise.
  void ScreenCorners(Vec2 out[4]) const;
  /// The smallest screen rectangle holding the corners.
  Rect ScreenBounds() const;
  /// A screen point in the node's own units; false when the node is scaled to nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  /// Moves the node, and those below, to follow a change of the parent's rectangle; layout
  /// controllers on the way arrange their children first.
  void Relayout();
  /// The RectTransform of the node's parent, if any.
  RectTransform* ParentRectTransform() const;

 protected:
  void Awake() override;

 private:
  friend class Canvas;
  friend struct FieldCodec<AnchoredPositionField, void>;

  /// The rectangle of the parent's RectTransform, or nothing for a node under a plain node.
  Rect ParentRect() const;
  /// Puts the node at the anchored position from content; from then on its position is the master.
  void Place();
  Vec2 AnchorPoint(const Rect& parent) const;
  /// LocalRect within a parent rectangle already known.
  Rect RectWithin(const Rect& parent) const;
  /// Relayout within a parent rectangle already known.
  void RelayoutWithin(const Rect& parent);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  AnchoredPositionField anchoredPosition_{.owner = this};  // the node's position is the master once placed
  Vec2 sizeDelta_{100, 100};
  Vec2 appliedAnchor_{0, 0};  // the anchor point the local position was last placed from
  const Node* appliedParent_ = nullptr;
  bool placed_ = false;
};

}  // namespace holdout
