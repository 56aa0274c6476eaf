/*
 * Runs whole engine frames on scripted input: Frame pushes one InputEvent, then steps the engine,
 * which brings the event through Input and the EventSystem to the widgets. SelectionWatcher notes
 * the selection during the step, so its list shows in which frame a press took effect. The tests
 * check clicks, selection and typed text at the far end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/input.h"
#include "scene/clock.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/rect_transform.h"

namespace holdout {
namespace {

/// Writes down, in each frame step, the name of the selected object.
class SelectionWatcher final : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void Update() override {
    // Needs a living EventSystem, so frames may run only between the fixture's constructor and
    // destructor.
    Node* selected = EventSystem::Current()->SelectedObject();
    seen.push_back(selected ? selected->Name() : "-");
  }
};

/// The whole frame loop of a headless run: scripted input, the event system in the pointer phase.
class ScriptedPointerTest : public testing::Test {
 protected:
  ScriptedPointerTest() {
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    input_ = std::make_unique<Input>(Input::Options{.readDevices = false, .screenSize = {1280, 720}});
    engine_->AddSystem(*input_);
    events_ = std::make_unique<EventSystem>(*engine_);
    canvas_ = engine_->CreateNode("Canvas")->AddComponent<Canvas>();
    watcher_ = engine_->CreateNode("Watcher")->AddComponent<SelectionWatcher>();
    Log::ResetFaultCount();
  }
  // The order matters: left to themselves, the members would go in reverse order of declaration,
  // and input_ would be destroyed before the engine that was given it in AddSystem.
  ~ScriptedPointerTest() override {
    events_.reset();
    engine_.reset();
    input_.reset();
  }

  Node& Box(const std::string& name, Vec2 position) {
    Node* node = engine_->CreateNode(name, &canvas_->GetNode());
    node->AddComponent<RectTransform>()->SetAnchoredPosition(position);  // 100 by 100 by default
    node->AddComponent<Image>();
    return *node;
  }

  // One event a frame, so a press and its release fall in different frames and the watcher gains
  // one entry for each.
  void Frame(InputEvent event) {
    input_->Push(std::move(event));
    engine_->Frame();
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> events_;
  Canvas* canvas_ = nullptr;
  SelectionWatcher* watcher_ = nullptr;
};

TEST_F(ScriptedPointerTest, ATapOnAButtonClicksOnceAndSelectsItBeforeTheFrameSteps) {
  int clicks = 0;
  Box("ReloadBtn", {-300, 0}).AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  Box("Picture", {300, 0});
  engine_->Frame();

  // The button sits 300 left of the screen's centre: 640 - 300 = 340.
  Frame(InputEvent::Press({340, 360}));
  Frame(InputEvent::Release({340, 360}));
  Frame(InputEvent::Press({940, 360}));  // on a picture: not selectable
  Frame(InputEvent::Release({940, 360}));
  Frame(InputEvent::Press({340, 360}));
  Frame(InputEvent::Release({340, 360}));
  Frame(InputEvent::Press({50, 50}));  // on nothing
  EXPECT_EQ(clicks, 2);
  // The first entry is the frame without input, and the other seven match the events in order. The
  // name already stands in the entry of the press itself, which shows that the pointer is handled
  // before Update.
  const std::vector<std::string> expected = {"-", "ReloadBtn", "ReloadBtn", "-",
                                             "-", "ReloadBtn", "ReloadBtn", "-"};
  EXPECT_EQ(watcher_->seen, expected);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(ScriptedPointerTest, TypedTextReachesTheSelectedInputField) {
  Node& box = Box("LevelInput", {0, 0});
  auto* field = box.AddComponent<InputField>();
  field->SetContentType(ContentType::IntegerNumber);
  std::vector<std::string> ended;
  field->OnEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });
  engine_->Frame();

  // Step by step: "5" is dropped, "1a2" leaves "12", "3" makes "123", backspace takes the 3 away
  // again, and return ends the edit with "12". The key's release removes nothing more.
  Frame(InputEvent::Typed("5"));  // not focused yet
  Frame(InputEvent::Press({640, 360}));
  Frame(InputEvent::Release({640, 360}));
  Frame(InputEvent::Typed("1a2"));
  Frame(InputEvent::Typed("3"));
  Frame(InputEvent::KeyDown(Key::Backspace));
  Frame(InputEvent::KeyUp(Key::Backspace));
  Frame(InputEvent::KeyDown(Key::Return));
  EXPECT_EQ(field->GetText(), "12");
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
}

}  // namespace
}  // namespace holdout
