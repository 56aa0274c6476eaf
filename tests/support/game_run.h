#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "flow/game_manager.h"
#include "framework/qeth_debug.h"
#include "host/host.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "services/host_bridge.h"
#include "support/test_folder.h"

namespace holdout::support {

/// Keeps every message handed to the host; answers the identifier request with a fixed identifier.
class RecordingHostBridge final : public HostBridge {
 public:
  static constexpr std::string_view kIdentifier = "device-1";

  explicit RecordingHostBridge(std::vector<std::string>& sent) : sent_(sent) {}
  std::string Call(std::string_view message) override {
    sent_.emplace_back(message);
    return std::string(kIdentifier);
  }

 private:
  std::vector<std::string>& sent_;
};

/// The shipped game, headless over the real data folder at a chosen screen size, keeping its log
/// lines, the states the flow enters and what it sends to the host.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& user, const std::filesystem::path& data = HOLDOUT_DATA_FOLDER,
                   int width = 1280, int height = 720)
      : host_(Host::Options{.headless = true,
                            .width = width,
                            .height = height,
                            .dataFolder = data,
                            .userFolder = user,
                            .scenes = SceneList(),
                            .startDate = support::kTestDate,
                            .sound = false}) {
    RegisterComponents();
    DataManager::SetFolders({.readOnly = data, .perUser = user});
    HostBridge::Install(std::make_unique<RecordingHostBridge>(sent_));
    Qeth_Debug::SetEnableLog(true);
    Log::ResetFaultCount();
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors_.emplace_back(line);
      lines_.emplace_back(line);
      if (line.find("enter to state ") != line.npos)
        entered_.emplace_back(line.substr(line.find("enter to state ") + 15));
    });
    host_.GetEngine().LoadScene(0);
  }
  ~GameRun() {
    HostBridge::Install(nullptr);
    Qeth_Debug::SetEnableLog(false);
    Log::SetSink(previous_);
  }

  Host& GetHost() { return host_; }
  Engine& GetEngine() { return host_.GetEngine(); }
  Input& GetInput() { return host_.GetInput(); }
  void Frames(int count) { host_.RunFrames(count); }
  /// Runs frames until the condition holds; false when it never did.
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 600) {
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
  const std::vector<std::string>& Entered() const { return entered_; }
  const std::vector<std::string>& Sent() const { return sent_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  /// How many log lines, of any level, hold this text.
  int Logged(std::string_view text) const {
    int count = 0;
    for (const std::string& line : lines_)
      if (line.find(text) != line.npos) ++count;
    return count;
  }

 private:
  Host host_;
  Log::Sink previous_;
  std::vector<std::string> sent_;
  std::vector<std::string> entered_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
};

}  // namespace holdout::support
