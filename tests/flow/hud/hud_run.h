#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "graphics/display.h"
#include "input/input.h"
#include "scene/time.h"
#include "support/game_run.h"
#include "ui/rect_transform.h"

namespace holdout::test {

/// A first launch of the shipped game taken into level 1, so that the HUD runs in the real game
/// scene; presses and keys go through the host's input.
class HudRun : public support::GameRun {
 public:
  explicit HudRun(const std::string& name, int width = 1280, int height = 720)
      : GameRun(Fresh(name), HOLDOUT_DATA_FOLDER, width, height) {}
  ~HudRun() { Time::SetTimeScale(1); }

  /// Plays until level 1 runs under a HUD.
  bool ReachLevel() {
    return RunUntil(
        [&] { return SceneIndex() == 2 && GameUIManager::Instance() && State() == StateID::S_Gaming; }, 900);
  }
  GameUIManager& Hud() { return *GameUIManager::Instance(); }
  GameSceneUIView& View() { return *Hud().View; }

  /// A finger down on the middle of a widget and up again a frame later.
  void Tap(const Node* widget) {
    ASSERT_NE(widget, nullptr);
    const Vec2 at = Centre(*widget);
    GetInput().Push(InputEvent::Press(at));
    Frames(1);
    GetInput().Push(InputEvent::Release(at));
    Frames(1);
  }
  void Press(Key key) {
    GetInput().Push(InputEvent::KeyDown(key));
    Frames(1);
    GetInput().Push(InputEvent::KeyUp(key));
    Frames(1);
  }
  /// The outcome in the last level report sent to the host; 0 when none was sent.
  int LastLevelState() const {
    for (auto sent = Sent().rbegin(); sent != Sent().rend(); ++sent) {
      const nlohmann::json record = nlohmann::json::parse(*sent, nullptr, false);
      if (record.is_object() && record.value("className", "") == "VeyRecordLevelInfo")
        return record.value("levelState", 0);
    }
    return 0;
  }
  static Vec2 Centre(const Node& widget) {
    const Rect bounds = widget.GetComponent<RectTransform>()->ScreenBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  /// With `HOLDOUT_SCREENSHOTS=FOLDER`, draws the next frame and keeps it there as NAME.png.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
    if (!folder) return;
    GetHost().GetDisplay().DrawNextFrame();
    Frames(1);
    GetHost().GetDisplay().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
  }

 private:
  static std::filesystem::path Fresh(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
  }
};

}  // namespace holdout::test
