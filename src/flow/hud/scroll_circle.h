#pragma once

#include "scene/math.h"
#include "ui/scroll_rect.h"

namespace holdout {

template <class C>
class Schema;

/// The on-screen joystick: a knob (the scroll rectangle's content) dragged within a circle.
class ScrollCircle final : public ScrollRect {
 public:
  static void Describe(Schema<ScrollCircle>& schema);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// Puts the knob at `pos`, as under a finger.
  void SetContentPos(const Vec2& pos);

  float Radius = 0;
  Vec2 CurrPoint{0, 0};

 protected:
  void Start() override;
};

}  // namespace holdout
