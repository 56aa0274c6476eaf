/*
 * Gives the interface's enumerations their spelling in data: each EnumNames specialisation holds a
 * constexpr table that pairs a string with an enumerator. The value comes from the enumerator
 * named in the row, not from the row's position. The strings belong to the content format, so
 * renaming one breaks content that already uses it. The compiler does not notice an enumerator
 * without a row, so a new one has to be added by hand.
 */
#pragma once

// The names by which content writes the interface's enumerations. Only the files that describe
// components include it.

#include "scene/enum_names.h"
#include "ui/canvas.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/scroll_rect.h"
#include "ui/selectable.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace holdout {

template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr EnumName<CanvasScaleMode> kNames[] = {{"Height", CanvasScaleMode::Height},
                                                         {"SmallerRatio", CanvasScaleMode::SmallerRatio}};
};

template <>
struct EnumNames<GridCorner> {
  static constexpr EnumName<GridCorner> kNames[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                    {"UpperRight", GridCorner::UpperRight},
                                                    {"LowerLeft", GridCorner::LowerLeft},
                                                    {"LowerRight", GridCorner::LowerRight}};
};

template <>
struct EnumNames<GridAxis> {
  static constexpr EnumName<GridAxis> kNames[] = {{"Horizontal", GridAxis::Horizontal},
                                                  {"Vertical", GridAxis::Vertical}};
};

template <>
struct EnumNames<GridConstraint> {
  static constexpr EnumName<GridConstraint> kNames[] = {
      {"Flexible", GridConstraint::Flexible},
      {"FixedColumnCount", GridConstraint::FixedColumnCount},
      {"FixedRowCount", GridConstraint::FixedRowCount}};
};

template <>
struct EnumNames<TextAnchor> {
  // Nine anchors, three to a line of the rectangle. GridLayout::ArrangeChildren casts the value to
  // a number and splits it by 3, so it relies on the enumerators' own order, not on the order of
  // these rows.
  static constexpr EnumName<TextAnchor> kNames[] = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
};

template <>
struct EnumNames<ImageType> {
  // The value picks the branch in Image::BuildQuads: Simple gives one quad, Sliced up to nine, and
  // Filled goes on to the fill method.
  static constexpr EnumName<ImageType> kNames[] = {
      {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};

template <>
struct EnumNames<FillMethod> {
  // Horizontal and Vertical crop one quad and read a fill origin of 1 as the far side, right or
  // top. Radial360 builds triangles and reads origins 0 to 3 as bottom, right, top and left, so a
  // change of method also changes what a stored origin means.
  static constexpr EnumName<FillMethod> kNames[] = {{"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial360", FillMethod::Radial360}};
};

template <>
struct EnumNames<MovementType> {
  static constexpr EnumName<MovementType> kNames[] = {{"Unrestricted", MovementType::Unrestricted},
                                                      {"Elastic", MovementType::Elastic},
                                                      {"Clamped", MovementType::Clamped}};
};

template <>
struct EnumNames<Transition> {
  static constexpr EnumName<Transition> kNames[] = {{"None", Transition::None},
                                                    {"ColorTint", Transition::ColorTint},
                                                    {"SpriteSwap", Transition::SpriteSwap}};
};

template <>
struct EnumNames<SliderDirection> {
  static constexpr EnumName<SliderDirection> kNames[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                         {"RightToLeft", SliderDirection::RightToLeft},
                                                         {"BottomToTop", SliderDirection::BottomToTop},
                                                         {"TopToBottom", SliderDirection::TopToBottom}};
};
template <>
struct EnumNames<ContentType> {
  static constexpr EnumName<ContentType> kNames[] = {{"Standard", ContentType::Standard},
                                                     {"IntegerNumber", ContentType::IntegerNumber},
                                                     {"DecimalNumber", ContentType::DecimalNumber}};
};

}  // namespace holdout
