/*
 * Runs whole hosts without a window and checks what comes out after a number of frames: simulated
 * time, the reason a run ends, input, interface clicks, saved pictures. Each test builds its own
 * Host, sets up nodes or queues input while no frame has run yet, then calls Run or RunFrames and
 * reads the results. Events queued on the host's Input reach components through the static Input
 * calls. Frames count from 1, so an event queued at frame 4 is seen by steps that read a frame
 * count of 4.
 */
#include "host/host.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "graphics/display.h"
#include "input/input.h"
#include "scene/component.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/time.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace holdout {
namespace {

/// Notes the frames in which its steps saw the button go down, and quits when told.
class Watcher final : public Component {
 public:
  std::vector<uint64_t> pressed;
  // Zero never matches, because the first frame already counts as 1; a Watcher left alone does not
  // quit.
  uint64_t quitAt = 0;

 protected:
  void Update() override {
    if (Input::GetMouseButtonDown(0)) pressed.push_back(Time::FrameCount());
    if (Time::FrameCount() == quitAt) Engine::Get().Quit();
  }
};

Host::Options Headless() {
  return {.headless = true, .width = 160, .height = 90, .startDate = 1'700'000'000};
}

TEST(HostTest, HeadlessFramesAdvanceSimulatedTimeByOneFrameEach) {
  Host host(Headless());
  EXPECT_EQ(host.RunFrames(90), 90u);
  EXPECT_EQ(Time::FrameCount(), 90u);
  EXPECT_NEAR(Time::TimeSinceStart(), 90.0 / 60, 1e-5);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 90.0 / 60, 1e-9);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  // Simulated time runs at the game's scale too.
  Time::SetTimeScale(0.5f);
  // The first 90 frames made 1.5 seconds. These 60 last one real second but half a scaled one, so
  // scaled time reads 2.0 and unscaled time 2.5.
  host.RunFrames(60);
  Time::SetTimeScale(1);
  EXPECT_NEAR(Time::TimeSinceStart(), 2.0, 1e-5);
  EXPECT_NEAR(Time::UnscaledTime(), 2.5, 1e-5);
}

TEST(HostTest, RunStopsAtTheBudgetAtAQuitOrAtAStop) {
  {
    Host::Options options = Headless();
    options.frameBudget = 25;
    Host host(options);
    EXPECT_EQ(host.Run(), 25u);
  }
  {
    Host host(Headless());
    host.GetEngine().CreateNode("Watcher")->AddComponent<Watcher>()->quitAt = 7;
    // Quit is called during the seventh frame's Update, and that frame still counts.
    EXPECT_EQ(host.Run(), 7u);
  }
  {
    Host host(Headless());
    Host::RequestStop();
    EXPECT_EQ(host.Run(), 0u);
  }
  // A new host starts afresh.
  Host host(Headless());
  // The stop was requested through a static call, so this also shows that it does not leak into a
  // host made later.
  EXPECT_EQ(host.RunFrames(3), 3u);
}

TEST(HostTest, ScriptedInputReachesTheFrameSteps) {
  Host host(Headless());
  auto* watcher = host.GetEngine().CreateNode("Watcher")->AddComponent<Watcher>();
  // Press and release share frame 4, yet the press is still seen there; the release takes effect a
  // frame later, which leaves the button up again before the press at frame 6.
  host.GetInput().QueueAtFrame(4, InputEvent::Press({80, 45}));
  host.GetInput().QueueAtFrame(4, InputEvent::Release({80, 45}));
  host.GetInput().QueueAtFrame(6, InputEvent::Press({10, 10}));
  host.RunFrames(10);
  EXPECT_EQ(watcher->pressed, (std::vector<uint64_t>{4, 6}));
  EXPECT_EQ(Input::ScreenSize(), Vec2(160, 90));
}

TEST(HostTest, TheInterfaceHearsTheScriptedPointer) {
  Host::Options options = Headless();
  options.width = 1280;
  options.height = 720;
  Host host(options);
  Engine& engine = host.GetEngine();
  Node* canvas = engine.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* button = engine.CreateNode("FireBtn", canvas);
  // The position counts from the middle of the canvas: 640 - 300 = 340 across and 360 up.
  button->AddComponent<RectTransform>()->SetAnchoredPosition({-300, 0});  // 100 by 100 around (340, 360)
  button->AddComponent<Image>();
  int clicks = 0;
  button->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
  host.GetInput().QueueAtFrame(2, InputEvent::Press({340, 360}));
  host.GetInput().QueueAtFrame(2, InputEvent::Release({340, 360}));
  // This click lies outside the button, which spans 290 to 390 across and 310 to 410 up, so the
  // count stays at 1.
  host.GetInput().QueueAtFrame(5, InputEvent::Press({900, 100}));
  host.GetInput().QueueAtFrame(5, InputEvent::Release({900, 100}));
  host.RunFrames(8);
  EXPECT_EQ(clicks, 1);
}

TEST(HostTest, HeadlessSavesEveryNthFrame) {
  const std::filesystem::path folder = support::TestFolder("host_shots");
  // Pictures left by an earlier run would be listed with the new ones.
  std::filesystem::remove_all(folder);
  Host::Options options = Headless();
  options.screenshotEvery = 3;
  options.screenshotFolder = folder;
  Host host(options);
  Log::ResetFaultCount();
  host.RunFrames(7);
  std::vector<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    saved.push_back(entry.path().filename());
  // A directory iterator gives entries in no set order.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"000003.png", "000006.png"}));
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(HostTest, AWindowWithNoDisplayIsAClearError) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // SDL_VIDEODRIVER can select a driver that needs no display, so the error is expected only when
  // it is unset too.
  if (display || wayland || std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "a display is there";
  EXPECT_THROW(Host(Host::Options{}), DisplayError);
}

}  // namespace
}  // namespace holdout
