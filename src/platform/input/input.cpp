/*
 * Turns device, scripted and pushed events into the touches, pointer, button, keys and text that
 * the game reads through the static calls. All three kinds meet in one pending queue. BeginFrame
 * first clears what lasted a single frame, then reads the devices, adds the script entries that
 * are due, and applies the queue. Apply lets a pointer or key go down or up at most once a frame
 * and keeps the rest for later, so a quick tap is still seen as a press and then a release. The
 * static calls answer from the current input, or with neutral values when there is none.
 */
#include "input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "scene/time.h"

namespace holdout {
namespace {

// Sizes the key arrays, which are indexed by the key's value, so Down must stay the highest value
// in Key.
constexpr int kKeyCount = static_cast<int>(Key::Down) + 1;

struct KeyCode {
  SDL_Keycode code = SDLK_UNKNOWN;
  Key key = Key::Escape;
};

// Keypad twins count as the main keys: either plus sign, either enter.
constexpr std::array kKeyCodes{
    KeyCode{SDLK_ESCAPE, Key::Escape},
    KeyCode{SDLK_p, Key::P},
    KeyCode{SDLK_SPACE, Key::Space},
    KeyCode{SDLK_t, Key::T},
    KeyCode{SDLK_PLUS, Key::Plus},
    KeyCode{SDLK_KP_PLUS, Key::Plus},
    KeyCode{SDLK_EQUALS, Key::Equals},
    KeyCode{SDLK_MINUS, Key::Minus},
    KeyCode{SDLK_KP_MINUS, Key::Minus},
    KeyCode{SDLK_F10, Key::F10},
    KeyCode{SDLK_F12, Key::F12},
    KeyCode{SDLK_z, Key::Z},
    KeyCode{SDLK_x, Key::X},
    KeyCode{SDLK_c, Key::C},
    KeyCode{SDLK_v, Key::V},
    KeyCode{SDLK_RETURN, Key::Return},
    KeyCode{SDLK_KP_ENTER, Key::Return},
    KeyCode{SDLK_BACKSPACE, Key::Backspace},
    KeyCode{SDLK_LEFT, Key::Left},
    KeyCode{SDLK_RIGHT, Key::Right},
    KeyCode{SDLK_UP, Key::Up},
    KeyCode{SDLK_DOWN, Key::Down},
};

// Keys outside the table give nothing, and ReadDevices then drops the event.
std::optional<Key> ToKey(SDL_Keycode code) {
  for (const KeyCode& entry : kKeyCodes)
    if (entry.code == code) return entry.key;
  return std::nullopt;
}

// What an event changes, for the rule that one thing changes at most once a frame. Text changes nothing.
std::optional<int> SourceOf(const InputEvent& event) {
  // Pointers get even numbers and keys odd ones, so the two cannot collide: pointer 1 is source 2,
  // the key with value 3 is source 7. Moves share the number of their pointer's press, so they
  // queue behind a press that is held back.
  switch (event.kind) {
    case InputEvent::Kind::Press:
    case InputEvent::Kind::Move:
    case InputEvent::Kind::Release:
      return event.pointer * 2;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      return static_cast<int>(event.key) * 2 + 1;
    case InputEvent::Kind::Text:
      return std::nullopt;
  }
  return std::nullopt;
}

// Moves are left out because several in one frame simply add up.
bool Toggles(const InputEvent& event) {
  return event.kind != InputEvent::Kind::Move && event.kind != InputEvent::Kind::Text;
}

// A touch that ended stays in the list until the next frame begins, so that the game can see its
// end. Searches for a finger that is still down must pass over it.
bool Live(const Touch& touch) {
  return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

}  // namespace

struct Input::State {
  // byFrame tells which of frame and seconds counts; the other keeps its default.
  struct Scripted {
    bool byFrame = true;
    uint64_t frame = 0;
    double seconds = 0;
    InputEvent event;
  };
  // The entry at an index belongs to the touch at the same index, so both lists must grow and
  // shrink together. lastChange is in unscaled seconds.
  struct Active {
    int pointer = 0;
    double lastChange = 0;
  };

  Vec2 screenSize{1280, 720};
  float pixelsPerPoint = 1;

  std::vector<Scripted> script;    // in the order queued
  std::deque<InputEvent> pending;  // due, in the order they happened; held back ones stay here
  std::vector<Touch> touches;      // in the order they began
  std::vector<Active> active;      // beside `touches`
  std::map<std::pair<int64_t, int64_t>, int> fingers;  // device finger to pointer number
  // Counts up without reuse, so a new finger is not mixed up with pending events of one that was
  // lifted.
  int nextFinger = 1;

  Vec2 pointer{0, 0};
  bool button = false;
  bool buttonDown = false;
  bool buttonUp = false;
  std::array<bool, kKeyCount> keys{};
  std::array<bool, kKeyCount> keysDown{};
  std::array<bool, kKeyCount> keysUp{};
  std::string text;

  int FindTouch(int pointerNumber) const {
    for (size_t i = 0; i < touches.size(); ++i)
      if (active[i].pointer == pointerNumber && Live(touches[i])) return static_cast<int>(i);
    return -1;
  }

  int FirstLive() const {
    for (size_t i = 0; i < touches.size(); ++i)
      if (Live(touches[i])) return static_cast<int>(i);
    return -1;
  }

  // The lowest id no listed touch has, including touches that ended this frame. With ids 0 and 1
  // down, once 0 has been lifted and cleared the next finger gets 0 again, though it stands last
  // in the list.
  int FreeFingerId() const {
    for (int id = 0;; ++id)
      if (std::none_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; }))
        return id;
  }

  void Touched(size_t index, double now) {
    touches[index].deltaTime = static_cast<float>(now - active[index].lastChange);
    active[index].lastChange = now;
  }

  void ApplyEvent(const InputEvent& event, double now) {
    const auto keyIndex = static_cast<size_t>(event.key);
    switch (event.kind) {
      case InputEvent::Kind::Press:
        // A press from a pointer that is already down changes nothing, not even the position.
        if (FindTouch(event.pointer) >= 0) return;
        touches.push_back(
            {.fingerId = FreeFingerId(), .position = event.position, .phase = TouchPhase::Began});
        active.push_back({event.pointer, now});
        if (event.pointer == InputEvent::kMouse) pointer = event.position;
        return;
      case InputEvent::Kind::Move:
      case InputEvent::Kind::Release: {
        const int found = FindTouch(event.pointer);
        // The pointer is the mouse, or the first finger down.
        if (event.pointer == InputEvent::kMouse || (found >= 0 && found == FirstLive()))
          pointer = event.position;
        // A mouse moving with no button held has no touch; it has moved the pointer above and is
        // done.
        if (found < 0) return;
        Touch& touch = touches[static_cast<size_t>(found)];
        if (event.position != touch.position) {
          // Adds up over the frame: moves from x 10 to 13 and then to 18 leave a delta of 8.
          touch.deltaPosition += event.position - touch.position;
          touch.position = event.position;
          // A touch that moves in its first frame still reads Began, or the game would miss its
          // start; the delta carries the movement.
          if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
          Touched(static_cast<size_t>(found), now);
        }
        if (event.kind == InputEvent::Kind::Release) {
          touch.phase = TouchPhase::Ended;
          Touched(static_cast<size_t>(found), now);
        }
        return;
      }
      case InputEvent::Kind::KeyDown:
        // A key that is already down gives no second keysDown, just as a KeyUp for a key that is
        // not down is ignored.
        if (!keys[keyIndex]) keys[keyIndex] = keysDown[keyIndex] = true;
        return;
      case InputEvent::Kind::KeyUp:
        if (keys[keyIndex]) {
          keys[keyIndex] = false;
          keysUp[keyIndex] = true;
        }
        return;
      case InputEvent::Kind::Text:
        text += event.text;
        return;
    }
  }

  // Ended touches go; the rest stand still until an event moves them.
  void NewFrame() {
    // Runs from the back, so that an erase does not shift the entries still to be checked.
    for (size_t i = touches.size(); i-- > 0;)
      if (!Live(touches[i])) {
        touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
      }
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {0, 0};
    }
    // Only the one-frame changes are cleared. Held keys stay, and button keeps last frame's value
    // for Apply to compare with.
    keysDown.fill(false);
    keysUp.fill(false);
    buttonDown = buttonUp = false;
    text.clear();
  }
};

Input::Input(const Options& options) : state_(std::make_unique<State>()), readDevices_(options.readDevices) {
  // The static calls reach the input through current_, so a second one is refused until the first
  // is destroyed.
  if (current_) throw std::logic_error("only one input at a time");
  state_->screenSize = options.screenSize;
  state_->pixelsPerPoint = options.pixelsPerPoint;
  current_ = this;
}

Input::~Input() {
  // The engine must stop calling this system before it goes; when the engine went first, there is
  // nothing to leave.
  if (Engine::Exists()) Engine::Get().RemoveSystem(*this);
  current_ = nullptr;
}

void Input::SetScreen(Vec2 size, float pixelsPerPoint) {
  state_->screenSize = size;
  state_->pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

Vec2 Input::FromWindow(Vec2 points) const {
  // Window points count down from the top, the game's pixels up from the bottom. At 2 pixels a
  // point on a screen 1440 pixels high, the point (100, 50) becomes (200, 1340).
  return {points.x * state_->pixelsPerPoint, state_->screenSize.y - points.y * state_->pixelsPerPoint};
}

Vec2 Input::FromWindowFraction(Vec2 fraction) const {
  // Fingers come as fractions of the window, so the point scale plays no part: (0.25, 0.25) on
  // 1280 by 720 becomes (320, 540).
  return {fraction.x * state_->screenSize.x, (1 - fraction.y) * state_->screenSize.y};
}

void Input::Push(InputEvent event) { state_->pending.push_back(std::move(event)); }

void Input::QueueAtFrame(uint64_t frame, InputEvent event) {
  // The event is delivered in the first BeginFrame whose frame count has reached this number, so a
  // frame already past means the next one.
  state_->script.push_back({.byFrame = true, .frame = frame, .event = std::move(event)});
}

void Input::QueueAtTime(double seconds, InputEvent event) {
  state_->script.push_back({.byFrame = false, .seconds = seconds, .event = std::move(event)});
}

void Input::ReleaseAll() {
  State& state = *state_;
  // Behind what is already pending, so that a press not yet delivered is still let go.
  std::vector<std::pair<int, Vec2>> down;
  // Starts from what is down now and plays the pending events over it, to learn what will be down
  // once they are applied. With the mouse held and a pending mouse release and Space press, only
  // Space needs letting go. Script entries that are not yet due are left alone and still play
  // later.
  for (size_t i = 0; i < state.touches.size(); ++i)
    if (Live(state.touches[i])) down.emplace_back(state.active[i].pointer, state.touches[i].position);
  std::array<bool, kKeyCount> keys = state.keys;
  for (const InputEvent& event : state.pending) {
    const auto at =
        std::find_if(down.begin(), down.end(), [&](const auto& d) { return d.first == event.pointer; });
    if (event.kind == InputEvent::Kind::Press && at == down.end())
      down.emplace_back(event.pointer, event.position);
    if (event.kind == InputEvent::Kind::Move && at != down.end()) at->second = event.position;
    if (event.kind == InputEvent::Kind::Release && at != down.end()) down.erase(at);
    if (event.kind == InputEvent::Kind::KeyDown) keys[static_cast<size_t>(event.key)] = true;
    if (event.kind == InputEvent::Kind::KeyUp) keys[static_cast<size_t>(event.key)] = false;
  }
  // Released at the last known position, so letting go adds no movement. Like other events these
  // wait for Apply; called from the window handler during ReadDevices, they are handled in the
  // same BeginFrame.
  for (const auto& [pointer, position] : down)
    state.pending.push_back(InputEvent::Release(position, pointer));
  for (int key = 0; key < kKeyCount; ++key)
    if (keys[static_cast<size_t>(key)]) state.pending.push_back(InputEvent::KeyUp(static_cast<Key>(key)));
}

// Counts the script entries not yet due as well as events held back, so zero means nothing is left
// to deliver.
size_t Input::PendingCount() const { return state_->script.size() + state_->pending.size(); }

void Input::BeginFrame() {
  State& state = *state_;
  // Must come before Apply, or last frame's changes would be seen twice and ended touches would
  // linger.
  state.NewFrame();
  if (readDevices_) ReadDevices();
  // Due entries move behind the device events just read. An entry whose exact frame or moment was
  // skipped still counts as due.
  std::erase_if(state.script, [&](State::Scripted& entry) {
    const bool due =
        entry.byFrame ? Time::FrameCount() >= entry.frame : Time::UnscaledTime() >= entry.seconds;
    if (due) state.pending.push_back(std::move(entry.event));
    return due;
  });
  Apply();
}

void Input::Apply() {
  State& state = *state_;
  const double now = Time::UnscaledTime();
  // Taken before any event is applied, since the button's down and up come from comparing the two
  // ends of the frame.
  const bool wasDown = state.button;
  // A second change to something that changed this frame waits for the next frame, and so does
  // everything after it about the same thing, so that each sees its events in order.
  std::vector<int> changed, held;
  std::deque<InputEvent> later;
  // Press, Release, Press of the mouse arriving together take three frames: the first press now,
  // the release in the next frame, the second press in the one after. Other pointers and keys are
  // not delayed by it.
  for (InputEvent& event : state.pending) {
    // Text has no source, so it is applied at once, even when a key event queued before it is held
    // back.
    const std::optional<int> source = SourceOf(event);
    if (source) {
      const bool isHeld = std::find(held.begin(), held.end(), *source) != held.end();
      const bool again =
          Toggles(event) && std::find(changed.begin(), changed.end(), *source) != changed.end();
      if (isHeld || again) {
        if (!isHeld) held.push_back(*source);
        later.push_back(std::move(event));
        continue;
      }
      // Moves are not noted as changes, so a press, its moves and the release can all be handled
      // in one queue, with just the release waiting a frame.
      if (Toggles(event)) changed.push_back(*source);
    }
    state.ApplyEvent(event, now);
  }
  // Held events keep their order, and whatever arrives before the next Apply is queued behind
  // them.
  state.pending = std::move(later);

  // When the first finger lifts, the pointer jumps to the next one still down. With none left it
  // stays where it last was.
  if (const int first = state.FirstLive(); first >= 0)
    state.pointer = state.touches[static_cast<size_t>(first)].position;
  // The button is down while any touch is live. A second finger gives no new buttonDown, and
  // lifting one of two gives no buttonUp.
  state.button = std::any_of(state.touches.begin(), state.touches.end(), Live);
  state.buttonDown = state.button && !wasDown;
  state.buttonUp = !state.button && wasDown;
}

void Input::ReadDevices() {
  // Without SDL's event system there is nothing to poll, and no window event can reach the
  // handler.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  State& state = *state_;
  // The handler runs at once, in the middle of the loop, so a new screen size it sets already
  // applies to the positions read after it.
  const auto window = [this](WindowEvent what) {
    if (windowHandler_) windowHandler_(what);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // SDL can send both a close and a quit when the last window is closed, so the handler may
        // hear Close twice.
        window(WindowEvent::Close);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            window(WindowEvent::Close);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            window(WindowEvent::FocusLost);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            window(WindowEvent::FocusGained);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window(WindowEvent::Resized);
            break;
          default:
            break;
        }
        break;
      // A finger also comes as a mouse event from the touch device: the finger is what counts.
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          state.pending.push_back(InputEvent::Move(FromWindow({event.motion.x, event.motion.y})));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other mouse buttons are dropped here, which is why the game can ask only about button 0.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
          const Vec2 at = FromWindow({event.button.x, event.button.y});
          state.pending.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Press(at)
                                                                    : InputEvent::Release(at));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const std::pair<int64_t, int64_t> id{event.tfinger.touchId, event.tfinger.fingerId};
        auto found = state.fingers.find(id);
        if (found == state.fingers.end()) {
          // A motion or lift from a finger whose start was not seen has no press to belong to and
          // is dropped.
          if (event.type != SDL_FINGERDOWN) break;
          found = state.fingers.emplace(id, state.nextFinger++).first;
        }
        const Vec2 at = FromWindowFraction({event.tfinger.x, event.tfinger.y});
        const int pointer = found->second;
        if (event.type == SDL_FINGERDOWN)
          state.pending.push_back(InputEvent::Press(at, pointer));
        else if (event.type == SDL_FINGERMOTION)
          state.pending.push_back(InputEvent::Move(at, pointer));
        else {
          state.pending.push_back(InputEvent::Release(at, pointer));
          // The device may use the same finger id again, and its next touch must get a fresh
          // pointer number.
          state.fingers.erase(found);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats sent by the system while a key is held are not new presses.
        if (event.key.repeat) break;
        if (const std::optional<Key> key = ToKey(event.key.keysym.sym))
          state.pending.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key)
                                                            : InputEvent::KeyUp(*key));
        break;
      case SDL_TEXTINPUT:
        state.pending.push_back(InputEvent::Typed(event.text.text));
        break;
      default:
        break;
    }
  }
}

// Game code's side -----------------------------------------------------------------------------------

int Input::TouchCount() { return current_ ? static_cast<int>(current_->state_->touches.size()) : 0; }

// The index is a place in the list, not a fingerId: it shifts when an earlier touch is removed.
// The reference holds until the list next changes.
const Touch& Input::GetTouch(int index) {
  const std::vector<Touch>& touches = Touches();
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("no touch " + std::to_string(index));
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
  // Gives callers a valid empty list to refer to when no input exists.
  static const std::vector<Touch> none;
  return current_ ? current_->state_->touches : none;
}

Vec2 Input::MousePosition() { return current_ ? current_->state_->pointer : Vec2{0, 0}; }

// Touches count as button 0, so a finger answers here as the mouse does.
bool Input::GetMouseButton(int button) { return button == 0 && current_ && current_->state_->button; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && current_ && current_->state_->buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && current_ && current_->state_->buttonUp; }

bool Input::GetKey(Key key) { return current_ && current_->state_->keys[static_cast<size_t>(key)]; }
// True only in the frame in which the key went down; GetKey stays true until it is let go.
bool Input::GetKeyDown(Key key) { return current_ && current_->state_->keysDown[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return current_ && current_->state_->keysUp[static_cast<size_t>(key)]; }

const std::string& Input::TextTyped() {
  static const std::string none;
  return current_ ? current_->state_->text : none;
}

// A constant: no sensor is read.
Vec3 Input::Acceleration() { return {0, 0, -1}; }

Vec2 Input::ScreenSize() { return current_ ? current_->state_->screenSize : Vec2{1280, 720}; }

}  // namespace holdout
