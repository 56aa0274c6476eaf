#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/display.h"
#include "host/host.h"
#include "input/input.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/time.h"
#include "ui/rect_transform.h"

namespace holdout::test {

/// The shipped game, headless at a chosen screen size, taken from a first launch into level 1 so that
/// the HUD runs in the real game scene; presses and keys go through the host's input.
class HudRun {
 public:
  explicit HudRun(const std::string& name, int width = 1280, int height = 720)
      : host_(Host::Options{.headless = true,
                            .width = width,
                            .height = height,
                            .dataFolder = HOLDOUT_DATA_FOLDER,
                            .userFolder = Fresh(name),
                            .scenes = SceneList(),
                            .sound = false}) {
    RegisterComponents();
    DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = host_.GetOptions().userFolder});
    Qeth_Debug::SetEnableLog(true);
    Log::ResetFaultCount();
    previous_ = Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    host_.GetEngine().LoadScene(0);
  }
  ~HudRun() {
    Time::SetTimeScale(1);
    Qeth_Debug::SetEnableLog(false);
    Log::SetSink(previous_);
  }

  Engine& GetEngine() { return host_.GetEngine(); }
  void Frames(int count) { host_.RunFrames(count); }
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      host_.RunFrames(1);
    }
    return condition();
  }
  StateID State() {
    GameManager* game = GameManager::GetInstance();
    FSMState* state = game ? game->FSM().CurrentState() : nullptr;
    return state ? state->ID() : StateID::NullStateId;
  }
  int SceneIndex() { return GetEngine().ActiveScene().Index(); }
  /// Plays until level 1 runs under a HUD.
  bool ReachLevel() {
    return RunUntil(
        [&] { return SceneIndex() == 2 && GameUIManager::Instance() && State() == StateID::S_Gaming; });
  }
  GameUIManager& Hud() { return *GameUIManager::Instance(); }
  GameSceneUIView& View() { return *Hud().View; }

  /// A finger down on the middle of a widget and up again a frame later.
  void Tap(const Node* widget) {
    ASSERT_NE(widget, nullptr);
    const Vec2 at = Centre(*widget);
    host_.GetInput().Push(InputEvent::Press(at));
    Frames(1);
    host_.GetInput().Push(InputEvent::Release(at));
    Frames(1);
  }
  void Press(Key key) {
    host_.GetInput().Push(InputEvent::KeyDown(key));
    Frames(1);
    host_.GetInput().Push(InputEvent::KeyUp(key));
    Frames(1);
  }
  Input& GetInput() { return host_.GetInput(); }
  static Vec2 Centre(const Node& widget) {
    const Rect bounds = widget.GetComponent<RectTransform>()->ScreenBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  /// With `HOLDOUT_SCREENSHOTS=FOLDER`, draws the frame and keeps it there as NAME.png.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
    if (!folder) return;
    host_.GetDisplay().DrawNextFrame();
    Frames(1);
    host_.GetDisplay().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
  }
  /// Log lines with this text, since the run began.
  int Logged(std::string_view text) const {
    int count = 0;
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) ++count;
    return count;
  }

 private:
  static std::filesystem::path Fresh(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
  }

  Host host_;
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

}  // namespace holdout::test
