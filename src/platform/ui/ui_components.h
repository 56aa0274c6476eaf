#pragma once

namespace holdout {

/// Makes the interface components known to content: Canvas, RectTransform, RectMask, Image, Text,
/// Button, Slider, ScrollRect, GridLayout and InputField.
void RegisterUiComponents();

}  // namespace holdout
