/*
 * Parses small input scripts from text and checks the entries, the error messages and the effect
 * on a running engine. InputScript::Parse returns either a script or nothing with the error filled
 * in; QueueOn then hands the entries to an Input, which delivers them as the engine runs its
 * frames. An entry is due either at a frame number or, when written with an s, at a time in
 * seconds.
 */
#include "input/input_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/time.h"

namespace holdout {
namespace {

TEST(InputScriptTest, ReadsEveryKindOfLine) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse(
      "# warm up\n"
      "\n"
      "60 press 640 360\n"
      "61 move 700.5 -3   # off the bottom\n"
      "1.5s tap 100 200 2\n"
      "90 key Escape\r\n"
      "91 keyup P\n"
      "120 text hello, world #1 \n",
      error);
  ASSERT_TRUE(script) << error;
  using Kind = InputEvent::Kind;
  // Fields left out of a row keep these defaults, and most are compared too: a key event must have
  // its position at zero and its text empty.
  struct Expected {
    bool byFrame = true;
    uint64_t frame = 0;
    double seconds = 0;
    Kind kind = Kind::Move;
    int pointer = 0;
    Vec2 position{0, 0};
    Key key = Key::Escape;
    std::string text;
  };
  // Six event lines make eight entries, since tap and key each stand for a press and a release.
  // The comment line and the blank one make none. A # starts a comment after a move but belongs to
  // the text after text, where only the trailing space is dropped.
  const Expected expected[] = {
      {true, 60, 0, Kind::Press, 0, {640, 360}},
      {true, 61, 0, Kind::Move, 0, {700.5f, -3}},
      {false, 0, 1.5, Kind::Press, 2, {100, 200}},
      {false, 0, 1.5, Kind::Release, 2, {100, 200}},
      {true, 90, 0, Kind::KeyDown, 0, {0, 0}, Key::Escape},
      {true, 90, 0, Kind::KeyUp, 0, {0, 0}, Key::Escape},
      {true, 91, 0, Kind::KeyUp, 0, {0, 0}, Key::P},
      {true, 120, 0, Kind::Text, 0, {0, 0}, Key::Escape, "hello, world #1"},
  };
  // Stops the test on a mismatch, because the loop indexes both lists by the same number.
  ASSERT_EQ(script->Entries().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const InputScript::Entry& got = script->Entries()[i];
    EXPECT_EQ(got.byFrame, expected[i].byFrame);
    EXPECT_EQ(got.frame, expected[i].frame);
    EXPECT_EQ(got.seconds, expected[i].seconds);
    EXPECT_EQ(got.event.kind, expected[i].kind);
    EXPECT_EQ(got.event.pointer, expected[i].pointer);
    EXPECT_EQ(got.event.position, expected[i].position);
    // For other events the row's key is only the default, so it says nothing about them.
    if (got.event.kind == Kind::KeyDown || got.event.kind == Kind::KeyUp) {
      EXPECT_EQ(got.event.key, expected[i].key);
    }
    EXPECT_EQ(got.event.text, expected[i].text);
  }
}

TEST(InputScriptTest, ABadLineIsNamed) {
  struct Case {
    const char* text = "";
    const char* error = "";
  };
  const Case cases[] = {
      {"soon press 1 2", "line 1: \"soon\" is neither a frame nor a time such as 1.5s"},
      {"1 press 1 2\n-1 press 1 2", "line 2:"},
      {"xs press 1 2", "line 1: \"xs\" is not a time in seconds"},
      {"-1s press 1 2", "line 1: \"-1s\" is not a time in seconds"},
      {"5", "line 1: an event is missing"},
      {"5 press 1", "line 1: press takes x and y"},
      {"5 press 1 2,5", "line 1: press takes x and y"},
      {"5 move 1 2 0", "line 1: move takes x and y in pixels, and a finger from 1"},
      {"5 key Enter", "line 1: key takes one key's name"},
      {"5 key", "line 1: key takes one key's name"},
      {"5 text", "line 1: text takes the text typed"},
      {"# fine\n5 jump", "line 2: \"jump\" is no event"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(test.text, error));
    EXPECT_EQ(error.rfind(test.error, 0), 0u) << error;
  }
}

TEST(InputScriptTest, PlaysThroughInput) {
  auto clock = std::make_unique<SimulatedClock>(0);
  // Taken before the clock moves into the engine; the object stays where it is, so the reference
  // holds as long as the engine keeps it.
  SimulatedClock& time = *clock;
  Engine engine(Engine::Options{.clock = std::move(clock)});
  Input input(Input::Options{.readDevices = false});
  engine.AddSystem(input);
  std::string error;
  // The tap goes down in frame 2 and up in frame 3. The time 0.04 falls between frame 2 at 0.033
  // and frame 3 at 0.05, so Escape goes down in frame 3 and up in frame 4.
  const std::optional<InputScript> script = InputScript::Parse("2 tap 10 20\n0.04s key Escape\n", error);
  ASSERT_TRUE(script) << error;
  script->QueueOn(input);
  std::vector<std::string> seen;
  for (int frame = 1; frame <= 5; ++frame) {
    time.Advance(1.0 / 60);
    engine.Frame();
    std::string line;
    if (Input::GetMouseButtonDown(0)) line += "down ";
    if (Input::GetMouseButtonUp(0)) line += "up ";
    if (Input::GetKeyDown(Key::Escape)) line += "Escape+ ";
    if (Input::GetKeyUp(Key::Escape)) line += "Escape- ";
    seen.push_back(line);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "down ", "up Escape+ ", "Escape- ", ""}));
}

}  // namespace
}  // namespace holdout
