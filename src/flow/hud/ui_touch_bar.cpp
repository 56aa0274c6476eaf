/*
 * Makes a scroll rectangle into a vertical bar and records the handle's last two heights, so that
 * a reader can take their difference as the drag's movement.
 */
#include "flow/hud/ui_touch_bar.h"

#include <cmath>
#include <string>

#include "flow/hud/game_ui_manager.h"
#include "framework/qeth_debug.h"
#include "scene/schema.h"
#include "text.h"
#include "ui/rect_transform.h"

namespace holdout {

void UITouchBar::Describe(Schema<UITouchBar>& schema) { schema.Inherit<ScrollRect>(); }

void UITouchAndMove::Describe(Schema<UITouchAndMove>& schema) {
  schema.Field("TouchCheckTime", &UITouchAndMove::TouchCheckTime);
}

void UITouchBar::Start() {
  if (auto* rect = GetComponent<RectTransform>()) length = rect->Size().y / 2;
  Qeth_Debug::Log(FloatText(length));
}

void UITouchBar::OnDrag(const PointerEvent& event) {
  ScrollRect::OnDrag(event);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->SetIsDragBar(true);
  if (!Content()) return;
  Vec2 v{0, Content()->AnchoredPosition().y};
  // The first event of a drag sets both points alike once CurrPoint follows, so a new drag starts
  // with no movement.
  if (!hasStart) {
    PrevPoint = v;
    hasStart = true;
  } else {
    PrevPoint = CurrPoint;
  }
  CurrPoint = v;
  // The limit comes after CurrPoint is stored: with length 80, a height of -95 puts the handle at
  // -80 while CurrPoint keeps -95.
  if (glm::length(v) > length) v = {0, std::copysign(length, v.y)};
  SetContentAnchoredPosition(v);
}

void UITouchBar::OnEndDrag(const PointerEvent& event) {
  hasStart = false;
  ScrollRect::OnEndDrag(event);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->SetIsDragBar(false);
}

}  // namespace holdout
