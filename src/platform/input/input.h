#pragma once

#include <string>
#include <vector>

#include "scene/math.h"

namespace holdout {

enum class Key {
  Escape,
  P,
  Space,
  T,
  Plus,
  Equals,
  Minus,
  F10,
  F12,
  Z,
  X,
  C,
  V,
  Return,
  Backspace,
  Left,
  Right,
  Up,
  Down
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

/// The state of the pointer, touches and keys in this frame. The left mouse button is one touch, and
/// a press and a release always arrive in different frames. Screen y points up.
class Input {
 public:
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  /// The pointer in pixels from the bottom left: the mouse, or the first finger.
  static Vec2 MousePosition();
  /// Button 0 is the left button and the first finger.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Text typed this frame, UTF-8, for input fields.
  static const std::string& TextTyped();
  /// The accelerometer; at rest on a desktop.
  static Vec3 Acceleration();
  static Vec2 ScreenSize();
};

}  // namespace holdout
