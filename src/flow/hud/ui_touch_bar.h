#pragma once

#include "scene/math.h"
#include "ui/scroll_rect.h"

namespace holdout {

template <class C>
class Schema;

/// The vertical drag bar: a handle (the scroll rectangle's content) that the gunner's aim follows
/// up and down.
class UITouchBar final : public ScrollRect {
 public:
  static void Describe(Schema<UITouchBar>& schema);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  float length = 0;
  bool hasStart = false;
  /// The handle at the last two drag events, before it is held within the bar.
  Vec2 PrevPoint{0, 0};
  Vec2 CurrPoint{0, 0};

 protected:
  void Start() override;
};

/// A touch that moves the aim from where it began; the gunner's input step fills it.
class UITouchAndMove final : public Component {
 public:
  static void Describe(Schema<UITouchAndMove>& schema);

  Vec2 StartPoint{0, 0};
  Vec2 PrevPoint{0, 0};
  Vec2 LastTempPoint{0, 0};
  bool FirstSet = true;
  float TouchTime = 0;
  /// A touch no longer than this that hardly moved is a tap.
  float TouchCheckTime = 0.2f;
};

}  // namespace holdout
