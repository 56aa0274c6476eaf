/*
 * Turns a scroll rectangle into a joystick: the base class moves the knob, then this code holds it
 * within a circle and tells the HUD whether a drag is on.
 */
#include "flow/hud/scroll_circle.h"

#include "flow/hud/game_ui_manager.h"
#include "scene/schema.h"
#include "ui/rect_transform.h"

namespace holdout {

void ScrollCircle::Describe(Schema<ScrollCircle>& schema) { schema.Inherit<ScrollRect>(); }

void ScrollCircle::Start() {
  if (auto* rect = GetComponent<RectTransform>()) Radius = rect->Size().x / 2;
}

void ScrollCircle::OnDrag(const PointerEvent& event) {
  ScrollRect::OnDrag(event);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->SetIsDragJoy(true);
  if (!Content()) return;
  Vec2 p = Content()->AnchoredPosition();
  // With Radius 100, a knob at (120, 160) has length 200 and is pulled back to (60, 80), keeping
  // its direction.
  if (glm::length(p) > Radius) {
    p = glm::normalize(p) * Radius;
    SetContentAnchoredPosition(p);
  }
  CurrPoint = p;
}

void ScrollCircle::OnEndDrag(const PointerEvent& event) {
  ScrollRect::OnEndDrag(event);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->SetIsDragJoy(false);
}

void ScrollCircle::SetContentPos(const Vec2& pos) {
  // No circle limit is applied here; the caller must pass a point within Radius.
  CurrPoint = pos;
  if (Content()) Content()->SetAnchoredPosition(pos);
}

}  // namespace holdout
