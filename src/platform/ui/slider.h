#pragma once

#include "scene/enum_names.h"
#include "ui/listeners.h"
#include "ui/selectable.h"

namespace holdout {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr EnumName<SliderDirection> kNames[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                         {"RightToLeft", SliderDirection::RightToLeft},
                                                         {"BottomToTop", SliderDirection::BottomToTop},
                                                         {"TopToBottom", SliderDirection::TopToBottom}};
};

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end (or by
/// the fill amount of an image filled along it) and a handle; dragging on it sets the value.
class Slider : public Selectable, public DragHandler, public InitializeDragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float min, float max);
  float Value() const { return value_; }
  /// Clamped to the range (and rounded when whole numbers are asked for); listeners hear a change.
  void SetValue(float value);
  /// 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* HandleRect() const { return handleRect_.Get(); }

  Listeners<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnInitializeDrag(const PointerEvent&) override {}

 protected:
  void Awake() override;

 private:
  void Set(float value, bool notify);
  /// Places the fill and the handle for the value.
  void UpdateVisuals();
  void ValueFromPointer(Vec2 screen);

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_{};
  Ref<RectTransform> handleRect_{};
  Listeners<float> onValueChanged_{};
};

}  // namespace holdout
