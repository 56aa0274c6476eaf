#pragma once

#include <vector>

#include "input/input.h"
#include "scene/math.h"

namespace holdout {

namespace Qeth::Util {

/// The game's view of touches and the pointer. During a replay the pointer is the recorded one.
class InputHelper {
 public:
  static int touchCount() { return Input::TouchCount(); }
  /// The pointer as fractions of the screen; during a replay the recorded position.
  static Vec3 MousePos01();
  static bool IsPress() { return touchCount() > 0; }
  /// A finger is down for the game: a touch that does not rest on a control whose name holds "Btn".
  static bool IsFingerDown();
  static bool IsPressed();
  static bool IsUped();
  static bool IsPressedBackButton() { return Input::GetKeyDown(Key::Space); }
  static Vec3 TouchPos();
  static Vec3 MousePos();
  static Vec3 TouchPos01();
  static std::vector<Vec3> TouchPosArray();
  static Vec3 tilt() { return Input::Acceleration(); }
  static float TouchDeltaTime();
  static float TouchDeltaRev();
  static bool IsTouchAt(const Touch& touch, float minX, float maxX, float minY, float maxY);
  static const Touch& GetTouch(int index) { return Input::GetTouch(index); }
};

}  // namespace Qeth::Util

using Qeth::Util::InputHelper;

}  // namespace holdout
