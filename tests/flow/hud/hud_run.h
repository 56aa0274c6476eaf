#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "menus/menu_run.h"
#include "scene/time.h"

namespace holdout::test {

/// A first launch of the shipped game taken into level 1, so that the HUD runs in the real game
/// scene; presses and keys go through the host's input.
class HudRun : public support::MenuRun {
 public:
  explicit HudRun(const std::string& name, int width = 1280, int height = 720)
      : MenuRun(name, {}, width, height) {}
  ~HudRun() { Time::SetTimeScale(1); }

  /// Plays until level 1 runs under a HUD.
  bool ReachLevel() {
    return RunUntil(
        [&] { return SceneIndex() == 2 && GameUIManager::Instance() && State() == StateID::S_Gaming; }, 900);
  }
  GameUIManager& Hud() { return *GameUIManager::Instance(); }
  GameSceneUIView& View() { return *Hud().View; }

  /// The outcome in the last level report sent to the host; 0 when none was sent.
  int LastLevelState() const {
    for (auto sent = Sent().rbegin(); sent != Sent().rend(); ++sent) {
      const nlohmann::json record = nlohmann::json::parse(*sent, nullptr, false);
      if (record.is_object() && record.value("className", "") == "VeyRecordLevelInfo")
        return record.value("levelState", 0);
    }
    return 0;
  }
};

}  // namespace holdout::test
