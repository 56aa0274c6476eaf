#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_test_support.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/shop_data_manager.h"
#include "data/user_level_manager.h"
#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "scene/log.h"
#include "services/host_bridge.h"
#include "support/game_run.h"
#include "support/sim_engine.h"

namespace holdout::support {

/// The "Global" object with the data store, the recorder, the assessment and the shop's reward, on a
/// simulated engine over fresh folders. The game manager is there for its counters and clock; no frame
/// runs, so its boot never starts. Messages to the host and log lines are kept.
class GlobalFixture : public ::testing::Test {
 protected:
  GlobalFixture() {
    previous_ = Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    Qeth_Debug::SetEnableLog(true);
    HostBridge::Install(std::make_unique<RecordingHostBridge>(sent_));
    Node* global = engine_->CreateNode("Global");
    this->global = global->AddComponent<GlobalManager>();
    game = global->AddComponent<GameManager>();
    data = global->AddComponent<GameDataManager>();
    replay = global->AddComponent<ReplayManager>();
    assessment = global->AddComponent<UserLevelManager>();
    shop = global->AddComponent<ShopDataManager>();
  }
  ~GlobalFixture() override {
    HostBridge::Install(nullptr);
    Qeth_Debug::SetEnableLog(false);
    Log::SetSink(previous_);
  }

  void SetGroup(int group) { data->SelfData().UserGroup = group; }
  bool Logged(std::string_view piece) const {
    for (const std::string& line : lines_)
      if (line.find(piece) != std::string::npos) return true;
    return false;
  }
  /// The messages sent to the host, parsed.
  std::vector<nlohmann::json> Sent() const {
    std::vector<nlohmann::json> parsed;
    for (const std::string& text : sent_) parsed.push_back(nlohmann::json::parse(text));
    return parsed;
  }

  TempFolders folders_;
  SimEngine engine_;
  std::vector<std::string> lines_;
  std::vector<std::string> sent_;
  Log::Sink previous_;
  GlobalManager* global = nullptr;
  GameManager* game = nullptr;
  GameDataManager* data = nullptr;
  ReplayManager* replay = nullptr;
  UserLevelManager* assessment = nullptr;
  ShopDataManager* shop = nullptr;
};

}  // namespace holdout::support
