#pragma once

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"
#include "ui/listeners.h"
#include "ui/pointer_handlers.h"

namespace holdout {

class RectTransform;
template <class C>
class Schema;

/// What holds the content of a scroll rectangle within its view.
enum class MovementType {
  /// The content goes wherever it is dragged.
  Unrestricted,
  /// Dragged out of the view it stretches back, and springs back once let go.
  Elastic,
  /// It never leaves the view.
  Clamped,
};

template <>
struct EnumNames<MovementType> {
  static constexpr EnumName<MovementType> kNames[] = {{"Unrestricted", MovementType::Unrestricted},
                                                      {"Elastic", MovementType::Elastic},
                                                      {"Clamped", MovementType::Clamped}};
};

/// A view onto a content rectangle that the pointer drags along x, y or both, with a spring at the
/// edges and some glide after a drag. Subclasses extend the drag by overriding its three steps and
/// calling these first.
class ScrollRect : public Component,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  static void Describe(Schema<ScrollRect>& schema);

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  /// The rectangle the content is seen through: the viewport, or the scroll rectangle's own.
  RectTransform* ViewRect() const;
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType Movement() const { return movementType_; }
  void SetMovement(MovementType type) { movementType_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float elasticity) { elasticity_ = elasticity; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  bool Dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {0, 0}; }

  /// Heard whenever the content moves, with its anchored position.
  Listeners<Vec2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializeDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  /// Moves the content, along the axes that scroll only.
  void SetContentAnchoredPosition(Vec2 position);

 private:
  struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
  };
  /// The view and the content in the view's units; content smaller than the view counts as the
  /// view's size around its pivot, so that it returns to its place.
  void UpdateBounds(Bounds& view, Bounds& content) const;
  /// How far the content, moved by `delta`, lies outside the view.
  Vec2 CalculateOffset(Vec2 delta) const;

  Ref<RectTransform> content_{};
  Ref<RectTransform> viewport_{};
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vec2 velocity_{0, 0};
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Vec2 previousPosition_{0, 0};
  bool dragging_ = false;
  Listeners<Vec2> onValueChanged_{};
};

}  // namespace holdout
