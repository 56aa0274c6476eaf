#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/engine.h"
#include "scene/enum_names.h"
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

template <>
struct EnumNames<Key> {
  static constexpr EnumName<Key> kNames[] = {
      {"Escape", Key::Escape}, {"P", Key::P},           {"Space", Key::Space},
      {"T", Key::T},           {"Plus", Key::Plus},     {"Equals", Key::Equals},
      {"Minus", Key::Minus},   {"F10", Key::F10},       {"F12", Key::F12},
      {"Z", Key::Z},           {"X", Key::X},           {"C", Key::C},
      {"V", Key::V},           {"Return", Key::Return}, {"Backspace", Key::Backspace},
      {"Left", Key::Left},     {"Right", Key::Right},   {"Up", Key::Up},
      {"Down", Key::Down}};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  /// Unscaled seconds since this touch last changed.
  float deltaTime = 0;
  TouchPhase phase = TouchPhase::Began;
};

/// One change of the pointer, a finger or a key, as a device or a script reports it.
struct InputEvent {
  enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };
  /// The pointer that a press, move or release is about.
  static constexpr int kMouse = 0;

  Kind kind = Kind::Move;
  int pointer = kMouse;  // kMouse: the mouse and its left button; 1 and up: fingers
  Vec2 position{0, 0};   // pixels from the bottom left
  Key key = Key::Escape;
  std::string text;  // UTF-8, for Text

  static InputEvent Press(Vec2 position, int pointer = kMouse) { return {Kind::Press, pointer, position}; }
  static InputEvent Move(Vec2 position, int pointer = kMouse) { return {Kind::Move, pointer, position}; }
  static InputEvent Release(Vec2 position, int pointer = kMouse) {
    return {Kind::Release, pointer, position};
  }
  static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
  static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
  static InputEvent Typed(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
};

/// The state of the pointer, touches and keys in this frame. The left mouse button is one touch, and
/// a press and a release always arrive in different frames. Screen y points up.
///
/// It is the engine system that reads the devices first in the frame, and a script of events for runs
/// without them; game code reads either through the same static calls.
class Input final : public EngineSystem {
 public:
  /// What the devices say besides input, for the host to act on.
  enum class WindowEvent { Close, FocusLost, FocusGained, Resized };

  struct Options {
    bool readDevices = true;  // poll the window system's events; off for a headless run
    Vec2 screenSize{1280, 720};
    float pixelsPerPoint = 1;  // drawable pixels for each point of window coordinates
  };

  explicit Input(const Options& options);
  Input() : Input(Options{}) {}
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The running input, or null.
  static Input* Current() { return current_; }

  // The host's side.
  /// The drawing's size in pixels, and pixels for each point of the window's coordinates.
  void SetScreen(Vec2 size, float pixelsPerPoint);
  /// A point of the window's coordinates (points from the top left) as a screen position.
  Vec2 FromWindow(Vec2 points) const;
  /// A finger's place as the devices give it (fractions of the window from the top left) in pixels.
  Vec2 FromWindowFraction(Vec2 fraction) const;
  /// Called while the devices are read; a resize takes effect for the events that follow it.
  void SetWindowHandler(std::function<void(WindowEvent)> handler) { windowHandler_ = std::move(handler); }

  // Scripted input, through the same rules as a device's.
  /// Arrives in the next frame.
  void Push(InputEvent event);
  /// Arrives in the frame whose Time::FrameCount() is `frame` (the first frame is 1), or the next.
  void QueueAtFrame(uint64_t frame, InputEvent event);
  /// Arrives in the first frame whose Time::UnscaledTime() reaches `seconds`.
  void QueueAtTime(double seconds, InputEvent event);
  /// Lets go of every touch and key, as when the window loses the focus and would not hear them go.
  void ReleaseAll();
  /// Scripted events not yet delivered, held back ones included.
  size_t PendingCount() const;

  void BeginFrame() override;

  // Game code's side.
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  /// The pointer in pixels from the bottom left: the mouse, or the first finger.
  static Vec2 MousePosition();
  /// Button 0 is the left button and the first finger; there are no others.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Text typed this frame, UTF-8, for input fields.
  static const std::string& TextTyped();
  /// The accelerometer; at rest on a desktop, lying face up.
  static Vec3 Acceleration();
  static Vec2 ScreenSize();

 private:
  struct State;

  void ReadDevices();
  void Apply();

  static inline Input* current_ = nullptr;

  std::unique_ptr<State> state_;
  std::function<void(WindowEvent)> windowHandler_;
  bool readDevices_ = true;
};

}  // namespace holdout
