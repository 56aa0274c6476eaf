/*
 * Feeds pointer, key and text events to an Input and checks what the static Input calls report
 * frame by frame. Events come in through Push for the next frame, or through QueueAtFrame and
 * QueueAtTime for later; each engine frame then applies as many as it can. The rule behind most
 * tests is that one button, finger or key changes state at most once a frame, so that no press or
 * release is missed; a change that comes too soon waits for the next frame. Positions are in
 * pixels from the bottom left.
 */
#include "input/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/time.h"

namespace holdout {
namespace {

/// An engine on simulated time whose input reads only what the test feeds it.
class InputTest : public testing::Test {
 protected:
  // The raw clock pointer is taken before the engine takes ownership, so that Frame can still
  // advance it.
  InputTest() {
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    input_ = std::make_unique<Input>(Input::Options{.readDevices = false, .screenSize = {800, 600}});
    engine_->AddSystem(*input_);
  }
  ~InputTest() override {
    // The input goes first, while the engine it was added to still exists.
    input_.reset();
    engine_.reset();
  }

  void Frame() {
    // Time moves before the frame runs, so the first frame is at 1/60 of a second and the sixth at
    // 0.1.
    clock_->Advance(1.0 / 60);
    engine_->Frame();
  }

  // The button's edges, the touches' phases and the keys that changed, in one line.
  static std::string Describe() {
    std::string line;
    const auto add = [&line](const std::string& word) { line += (line.empty() ? "" : " ") + word; };
    if (Input::GetMouseButtonDown(0)) add("down");
    if (Input::GetMouseButtonUp(0)) add("up");
    // Indexed by the phase's numeric value, so the names must keep the order of the TouchPhase
    // enumerators.
    constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    for (const Touch& touch : Input::Touches()) add(kPhases[static_cast<int>(touch.phase)]);
    for (const Key key : {Key::Escape, Key::P}) {
      const std::string name = key == Key::Escape ? "Escape" : "P";
      if (Input::GetKeyDown(key)) add(name + "+");
      if (Input::GetKeyUp(key)) add(name + "-");
    }
    return line;
  }

  // Owned by the engine; valid only while engine_ is.
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Input> input_;
};

struct SeparateFramesCase {
  const char* name = "";
  std::vector<InputEvent> events;  // all given before the first frame
  // What Describe gives after each frame in turn; an empty string is a frame in which nothing
  // changed and no touch is left.
  std::vector<std::string> frames;
};

// The first change to a finger or key is applied at once and the next one waits a frame. A double
// click of four events therefore takes four frames, while a click and a tap of P run side by side
// in two. With two fingers both touches begin in the same frame, but the button goes down once.
TEST_F(InputTest, ChangesToOneThingArriveOneFrameApart) {
  const Vec2 at{100, 200};
  const SeparateFramesCase cases[] = {
      {"a click", {InputEvent::Press(at), InputEvent::Release(at)}, {"down Began", "up Ended", ""}},
      {"a double click",
       {InputEvent::Press(at), InputEvent::Release(at), InputEvent::Press(at), InputEvent::Release(at)},
       {"down Began", "up Ended", "down Began", "up Ended", ""}},
      {"a key tapped",
       {InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape)},
       {"Escape+", "Escape-"}},
      // What is held back for one thing does not hold back another.
      {"a click and a key",
       {InputEvent::Press(at), InputEvent::Release(at), InputEvent::KeyDown(Key::P),
        InputEvent::KeyUp(Key::P)},
       {"down Began P+", "up Ended P-", ""}},
      {"two fingers",
       {InputEvent::Press(at, 1), InputEvent::Press(at, 2), InputEvent::Release(at, 1),
        InputEvent::Release(at, 2)},
       {"down Began Began", "up Ended Ended", ""}},
      {"a release with no press", {InputEvent::Release(at)}, {""}},
  };
  for (const SeparateFramesCase& test : cases) {
    SCOPED_TRACE(test.name);
    for (const InputEvent& event : test.events) input_->Push(event);
    for (const std::string& expected : test.frames) {
      Frame();
      EXPECT_EQ(Describe(), expected);
    }
    // All cases share one input, so an event left over would spill into the next case.
    EXPECT_EQ(input_->PendingCount(), 0u);
  }
}

TEST_F(InputTest, ATouchFollowsThePointerInOrder) {
  input_->Push(InputEvent::Press({10, 20}));
  input_->Push(InputEvent::Move({30, 20}));
  input_->Push(InputEvent::Release({40, 25}));
  input_->Push(InputEvent::Move({70, 80}));  // after the release, so it waits with it
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The move came before the release, so it is folded into the first frame: the touch begins at
  // (30, 20), not where it was pressed.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 20));
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 20));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(40, 25));
  // From (30, 20) to (40, 25). The later move to (70, 80) shifts the mouse but no longer the
  // touch, which ended at its release.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 5));
  EXPECT_EQ(Input::MousePosition(), Vec2(70, 80));
  EXPECT_FALSE(Input::GetMouseButton(0));

  input_->Push(InputEvent::Press({5, 5}));
  Frame();
  input_->Push(InputEvent::Move({8, 9}));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(3, 4));
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 1.0f / 60);
  // No event came in, so the touch stays listed, with no movement.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TheButtonStaysDownWhileAnyFingerIs) {
  input_->Push(InputEvent::Press({1, 1}, 1));
  Frame();
  input_->Push(InputEvent::Press({300, 300}, 2));
  // Another finger is down by the end of this frame, so the button shows neither edge, though one
  // finger left.
  input_->Push(InputEvent::Release({1, 1}, 1));
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Frame();
  // The first finger is gone: the one left is now the first, and has the lowest free id.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::MousePosition(), Vec2(300, 300));
  // Id 0 was still taken when this finger pressed, so it got 1, and it keeps that id after the
  // other has gone.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  input_->Push(InputEvent::Press({2, 2}, 3));
  Frame();
  // The new touch takes the freed id 0 but is listed after the older one: a touch's index and its
  // id are different things.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, ReleasingAllLetsGoOfWhatIsDownOrAboutToBe) {
  input_->Push(InputEvent::Press({1, 1}, 1));
  input_->Push(InputEvent::KeyDown(Key::Escape));
  Frame();
  input_->Push(InputEvent::Press({2, 2}));
  input_->Push(InputEvent::Move({3, 3}));
  input_->Push(InputEvent::KeyDown(Key::P));
  input_->Push(InputEvent::KeyUp(Key::P));
  // Events still waiting are not dropped: they play out and are then let go. In the first frame
  // the old finger ends while the new one begins, so the button shows no edge; it goes up in the
  // second, together with P. P's own release was already queued and is not doubled.
  input_->ReleaseAll();
  std::vector<std::string> frames;
  for (int i = 0; i < 3; ++i) {
    Frame();
    frames.push_back(Describe());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"Ended Began Escape- P+", "up Ended P-", ""}));
  EXPECT_EQ(input_->PendingCount(), 0u);
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_EQ(Input::MousePosition(), Vec2(3, 3));
}

TEST_F(InputTest, ScriptedEventsArriveAtTheirFrameOrTime) {
  input_->QueueAtFrame(3, InputEvent::Press({50, 60}));
  // The fifth frame is at 0.083 seconds and the sixth at 0.1, so the sixth is the first to reach
  // 0.09.
  input_->QueueAtTime(0.09, InputEvent::KeyDown(Key::Escape));  // within the sixth frame
  input_->QueueAtFrame(3, InputEvent::Typed("a"));
  input_->QueueAtFrame(3, InputEvent::Typed("é"));
  std::vector<uint64_t> pressed, escaped;
  std::vector<std::string> typed;
  for (int i = 0; i < 8; ++i) {
    Frame();
    if (Input::GetMouseButtonDown(0)) pressed.push_back(Time::FrameCount());
    if (Input::GetKeyDown(Key::Escape)) escaped.push_back(Time::FrameCount());
    typed.push_back(Input::TextTyped());
  }
  EXPECT_EQ(pressed, std::vector<uint64_t>{3});
  EXPECT_EQ(escaped, std::vector<uint64_t>{6});
  // Text is not held back as presses are: both pieces due in frame 3 arrive together, joined in
  // the order queued, and are gone a frame later.
  EXPECT_EQ(typed, (std::vector<std::string>{"", "", "aé", "", "", "", "", ""}));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::P));
}

TEST_F(InputTest, WindowPointsBecomePixelsFromTheBottomLeft) {
  struct Case {
    Vec2 screen{0, 0};
    float pixelsPerPoint = 1;
    Vec2 points{0, 0};
    Vec2 pixels{0, 0};
  };
  // Points are scaled to pixels first and then counted up from the bottom: at 2 pixels per point,
  // (100, 50) becomes (200, 100) from the top, which is 600 - 100 = 500 from the bottom.
  const Case cases[] = {
      {{800, 600}, 1, {0, 0}, {0, 600}},
      {{800, 600}, 1, {800, 600}, {800, 0}},
      {{800, 600}, 1, {100, 50}, {100, 550}},
      // A high-density window: 400 by 300 points drawn in 800 by 600 pixels.
      {{800, 600}, 2, {100, 50}, {200, 500}},
      {{800, 600}, 2, {400, 300}, {800, 0}},
  };
  for (const Case& test : cases) {
    input_->SetScreen(test.screen, test.pixelsPerPoint);
    EXPECT_EQ(input_->FromWindow(test.points), test.pixels);
  }
  input_->SetScreen({800, 600}, 2);
  // A fraction is taken of the size in pixels, so the density plays no part: 0.25 of 800 is 200,
  // and 600 - 150 is 450.
  EXPECT_EQ(input_->FromWindowFraction({0.25f, 0.25f}), Vec2(200, 450));
  EXPECT_EQ(Input::ScreenSize(), Vec2(800, 600));
}

// Uses no fixture, so there is no Input behind the static calls: they report an idle state, and
// asking for a touch that is not there throws.
TEST(InputWithoutSystem, ReadsAsNothingHappening) {
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_EQ(Input::TextTyped(), "");
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

}  // namespace
}  // namespace holdout
