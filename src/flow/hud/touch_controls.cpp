/*
 * Exposes the joystick's radius and content rectangle to content, while the touch bar has no
 * fields to expose.
 */
#include "flow/hud/touch_controls.h"

#include "scene/schema.h"
#include "ui/rect_transform.h"

namespace holdout {

void ScrollCircle::Describe(Schema<ScrollCircle>& schema) {
  schema.Field("Radius", &ScrollCircle::Radius);
  schema.Field("content", &ScrollCircle::content);
}

void UITouchBar::Describe(Schema<UITouchBar>&) {}

}  // namespace holdout
