/*
 * Keeps a number within a range, shows it through the anchors or fill amount of other rectangles,
 * and turns pointer positions back into numbers. A press or drag goes through ValueFromPointer,
 * SetNormalizedValue and SetValue to Set, which stores the value, redraws and then tells the
 * listeners.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "scene/node.h"
#include "scene/schema.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

int Axis(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
  schema.Inherit<Selectable>()
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("direction", &Slider::direction_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_);
}

void Slider::Awake() {
  Selectable::Awake();
  // The range may run downwards, and std::clamp needs its bounds in order, hence the min and max.
  // Listeners are not told of this first adjustment.
  value_ = std::clamp(value_, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  // Brings the old value into the new range: 5 becomes 3 when the range turns to 0 to 3, and
  // listeners hear of it.
  Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A downward one works: from 10 to 0, a value of 7.5 gives
  // 0.25.
  if (maxValue_ == minValue_) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(value));
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) clamped = static_cast<float>(RoundToInt(clamped));
  // Compared after clamping and rounding, so a drag from 3 to 3.3 on a whole-number slider
  // notifies nobody.
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float shown = NormalizedValue();
  const int axis = Axis(direction_);
  const bool reversed = Reversed(direction_);
  if (RectTransform* fill = fillRect_.Get()) {
    Image* image = fill->GetNode().GetComponent<Image>();
    if (image && image->Type() == ImageType::Filled) {
      image->SetFillAmount(shown);
    } else {
      Vec2 low = fill->AnchorMin(), high = fill->AnchorMax();
      // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the anchors of the other
      // axis stay as they were.
      low[axis] = reversed ? 1 - shown : 0;
      high[axis] = reversed ? 1 : shown;
      fill->SetAnchors(low, high);
    }
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vec2 low = handle->AnchorMin(), high = handle->AnchorMax();
    low[axis] = high[axis] = reversed ? 1 - shown : shown;
    handle->SetAnchors(low, high);
  }
}

void Slider::ValueFromPointer(Vec2 screen) {
  // Measured against the parent, because the anchors are fractions of it and the moved rectangle
  // itself shifts with the value.
  RectTransform* moved = handleRect_ ? handleRect_.Get() : fillRect_.Get();
  RectTransform* area = moved ? moved->ParentRectTransform() : nullptr;
  Vec2 local{0, 0};
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const Rect rect = area->LocalRect();
  const int axis = Axis(direction_);
  const float size = axis == 0 ? rect.width : rect.height;
  if (size <= 0) return;
  // With a left edge at -100 and a width of 200, a local x of 50 gives 0.75, or 0.25 once
  // reversed. Positions beyond the ends are held to 0 or 1.
  const float along = Clamp01((local[axis] - rect.Min()[axis]) / size);
  SetNormalizedValue(Reversed(direction_) ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (Interactable()) ValueFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (Interactable()) ValueFromPointer(event.position);
}

}  // namespace holdout
