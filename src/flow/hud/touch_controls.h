#pragma once

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class RectTransform;

/// The drag record of the touch-and-move aiming modes; only the gunner reads and writes it.
struct UITouchAndMove {
  Vec2 StartPoint{0, 0};
  Vec2 PrevPoint{0, 0};
  Vec2 LastTempPoint{0, 0};
  bool FirstSet = true;
  float TouchTime = 0;
  float TouchCheckTime = 0.2f;
};

/// The on-screen joystick: a knob dragged within a circle.
class ScrollCircle final : public Component {
 public:
  static void Describe(Schema<ScrollCircle>& schema);

  /// Moves the knob to `pos`, in the content's local space.
  void SetContentPos(Vec2 pos) { CurrPoint = pos; }

  float Radius = 100;
  Vec2 CurrPoint{0, 0};
  /// The rectangle whose local space the knob moves in.
  Ref<RectTransform> content;
};

/// The touch bar: a slider dragged up and down to turn the aim.
class UITouchBar final : public Component {
 public:
  static void Describe(Schema<UITouchBar>& schema);

  Vec2 PrevPoint{0, 0};
  Vec2 CurrPoint{0, 0};
};

}  // namespace holdout
