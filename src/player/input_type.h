/*
 * Numbers the gunner's aiming modes and ties each to a text name.
 */
#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// The gunner's eight aiming modes.
enum class InputType {
  TouchOnly = 0,
  // Player::Update holds back SetAim in this mode until the drag's TouchTime has gone beyond
  // TouchCheckTime.
  TouchAndMoveY = 1,
  TouchAndMoveXY = 2,
  TouchAndMoveDis = 3,
  Joystick = 4,
  JoystickAndTouch = 5,
  TouchBar = 6,
  TouchBarAndTouch = 7,
};

// The table is written by hand, so a mode added to or renamed in the enum needs the same change
// here.
template <>
struct EnumNames<InputType> {
  static constexpr EnumName<InputType> kNames[] = {{"TouchOnly", InputType::TouchOnly},
                                                   {"TouchAndMoveY", InputType::TouchAndMoveY},
                                                   {"TouchAndMoveXY", InputType::TouchAndMoveXY},
                                                   {"TouchAndMoveDis", InputType::TouchAndMoveDis},
                                                   {"Joystick", InputType::Joystick},
                                                   {"JoystickAndTouch", InputType::JoystickAndTouch},
                                                   {"TouchBar", InputType::TouchBar},
                                                   {"TouchBarAndTouch", InputType::TouchBarAndTouch}};
};

}  // namespace holdout
