#pragma once

#include "scene/component.h"
#include "ui/listeners.h"
#include "ui/pointer_handlers.h"

namespace holdout {

template <class C>
class Schema;

/// The press events of a button: the press, the release on it, every frame held, and a long press.
class UGUIPressEventTrigger final : public Component,
                                    public PointerDownHandler,
                                    public PointerUpHandler,
                                    public PointerExitHandler {
 public:
  static void Describe(Schema<UGUIPressEventTrigger>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  /// Seconds a press lasts before it counts as long.
  float durationThreshold = 1;
  Listeners<> onPointDown;
  Listeners<> onPointUp;
  Listeners<> onPointExit;
  Listeners<> onPointPressing;
  Listeners<> onLongPress;

 protected:
  void Update() override;
  void OnDisable() override { Release(); }

 private:
  /// A disabled button hears nothing.
  bool Clickable() const;
  void Release();

  bool isPointerDown = false;
  bool downPending = false;
  bool pointerInside = false;
  float timePressStarted = 0;
};

}  // namespace holdout
