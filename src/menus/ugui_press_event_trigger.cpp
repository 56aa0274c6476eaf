#include "menus/ugui_press_event_trigger.h"

#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/selectable.h"

namespace holdout {

void UGUIPressEventTrigger::Describe(Schema<UGUIPressEventTrigger>& schema) {
  schema.Field("durationThreshold", &UGUIPressEventTrigger::durationThreshold);
}

bool UGUIPressEventTrigger::Clickable() const {
  const auto* selectable = GetComponent<Selectable>();
  return !selectable || selectable->Interactable();
}

void UGUIPressEventTrigger::OnPointerDown(const PointerEvent&) {
  if (!Clickable()) return;
  isPointerDown = true;
  downPending = true;
  pointerInside = true;
  timePressStarted = static_cast<float>(Time::UnscaledTime());
}

void UGUIPressEventTrigger::OnPointerUp(const PointerEvent& event) {
  // The release arrives before the exit, so whether it ended on the button is read from the hit.
  const bool onButton = event.hit && (event.hit == &GetNode() || event.hit->IsChildOf(GetNode()));
  const bool wasDown = isPointerDown && pointerInside && onButton;
  Release();
  if (wasDown && Clickable()) onPointUp.Invoke();
}

void UGUIPressEventTrigger::OnPointerExit(const PointerEvent&) {
  if (!isPointerDown) return;
  pointerInside = false;
  if (Clickable()) onPointExit.Invoke();
}

void UGUIPressEventTrigger::Release() {
  isPointerDown = false;
  downPending = false;
}

void UGUIPressEventTrigger::Update() {
  if (!isPointerDown || !Clickable()) return;
  if (downPending) {
    downPending = false;
    onPointDown.Invoke();
  }
  if (!isPointerDown) return;  // the press may have hidden the button
  onPointPressing.Invoke();
  if (static_cast<float>(Time::UnscaledTime()) - timePressStarted > durationThreshold) onLongPress.Invoke();
}

}  // namespace holdout
