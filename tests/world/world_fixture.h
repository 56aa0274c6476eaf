#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/replay_manager.h"
#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "physics/circle_collider.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/sim_engine.h"
#include "world/object_base.h"
#include "world/route_point_manager.h"

namespace holdout::test {

/// An engine with the app-wide managers the level world reads, held asleep so that the game's boot
/// never starts, and the log wrapper's errors kept for the test to read.
class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    Node* global = engine_->CreateNode("Global");
    game_ = global->AddComponent<GameManager>();
    globals_ = global->AddComponent<GlobalManager>();
    replay_ = global->AddComponent<ReplayManager>();
    global->SetActive(false);
    ObjectBase::AllObjects().clear();
    Qeth_Debug::SetEnableLog(true);
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors_.emplace_back(line);
    });
  }
  ~WorldFixture() override {
    Qeth_Debug::SetEnableLog(false);
    Log::SetSink(previous_);
    ObjectBase::AllObjects().clear();
  }

  /// A level's marker holder; its registry starts when Init or Instance is first called.
  Node* MarkerHolder() {
    Node* holder = engine_->CreateNode(RoutePointManager::kObjectName);
    holder->AddComponent<RoutePointManager>();
    return holder;
  }
  template <class T>
  T* AddMarker(Node* holder, const std::string& name, const Vec3& position, int id = 0) {
    Node* node = engine_->CreateNode(name, holder);
    node->SetPosition(position);
    node->AddComponent<CircleCollider>();
    T* marker = node->AddComponent<T>();
    marker->RoutePointID = id;
    return marker;
  }
  bool Logged(std::string_view text) const {
    for (const std::string& line : errors_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  support::SimEngine engine_;
  GameManager* game_ = nullptr;
  GlobalManager* globals_ = nullptr;
  ReplayManager* replay_ = nullptr;
  std::vector<std::string> errors_;

 private:
  Log::Sink previous_;
};

}  // namespace holdout::test
