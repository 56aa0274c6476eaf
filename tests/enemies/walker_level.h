#pragma once

// A small level for the enemy tests, run headless over the built data folder: a route of three
// waypoints from a start marker on the right to a gunner on the left, the game scene's registries and
// the real enemy templates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "host/host.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "support/test_folder.h"
#include "world/enemy_start_point.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout::support {

/// The level: waypoints at x = 14, 4 and -4 on the road (y = 0), the start marker 0 at the first, and
/// the gunner standing at x = -6, on no segment of the graph, as the gunner always does.
class WalkerLevel : public ::testing::Test {
 protected:
  static constexpr float kGunnerX = -6;
  static constexpr float kGunnerHP = 20;
  static constexpr std::time_t kStartDate = 1767000000;

  WalkerLevel() { Open(); }

  void Open(uint32_t seed = 7) {
    level_ = nullptr;
    host_.reset();
    const char* shots = std::getenv("HOLDOUT_SCREENSHOTS");
    host_ = std::make_unique<Host>(Host::Options{
        .headless = true,
        .width = 960,
        .height = 540,
        .dataFolder = HOLDOUT_DATA_FOLDER,
        .startDate = kStartDate,  // the game seeds its draws from the date when it boots
        .screenshotEvery = shots ? 30 : 0,
        .screenshotFolder = shots ? std::filesystem::path(shots) /
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                  : std::filesystem::path(),
        .sound = false});
    RegisterComponents();
    // The audio service lives with the game manager, which boots from the data folder.
    const std::filesystem::path user = TestFolder("walker-level");
    std::filesystem::create_directories(user);
    DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user});
    Log::ResetFaultCount();
    if (std::getenv("HOLDOUT_LOG")) Qeth_Debug::SetEnableLog(true);
    Random::InitState(seed);
    Build();
  }

  void Build() {
    Engine& engine = host_->GetEngine();
    engine.CreateNode("Global");  // where the app-wide managers come to live
    GameManager::Instance();      // its boot reads the data store and starts the audio service
    level_ = engine.CreateNode("Level");
    Node* eye = engine.CreateNode("Main Camera", level_);
    eye->SetTag("MainCamera");
    eye->SetPosition({4, 5, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(7);
    if (auto dusk = Resources::Load<Template>("Backdrops/Dusk"))
      dusk->Instantiate({0, 5, 0}, Quat(1, 0, 0, 0), level_);

    Node* routes = engine.CreateNode("RouteManager", level_);
    Node* group = engine.CreateNode("Route0", routes);
    auto* route = group->AddComponent<RouteGroup>();
    const float xs[] = {14, 4, -4};
    std::vector<RoutePoint*> points;
    for (int i = 0; i < 3; ++i) {
      Node* waypoint = engine.CreateNode("Point" + std::to_string(i), group);
      waypoint->SetPosition({xs[i], 0, 0});
      auto* point = waypoint->AddComponent<RoutePoint>();
      point->number = i;
      points.push_back(point);
      route->waypoints.emplace_back(waypoint);
    }
    for (int i = 0; i < 2; ++i) Link(*points[i], *points[i + 1]);
    routes->AddComponent<RouteManager>();

    Node* markers = engine.CreateNode("EnemyRoutePoints", level_);
    Node* start = engine.CreateNode("Start0", markers);
    start->SetPosition({xs[0], 0, 0});
    start->AddComponent<EnemyStartPoint>()->RoutePointID = 0;
    markers->AddComponent<RoutePointManager>();

    survivors_ = engine.CreateNode("SurvivorMananger", level_)->AddComponent<SurvivorMananger>();
    Node* gunnerNode = engine.CreateNode("Gunner", level_);
    gunnerNode->SetPosition({kGunnerX, 0, 0});
    gunner_ = gunnerNode->AddComponent<SurvivorBase>();
    gunner_->_hp = gunner_->_maxHP = gunner_->MinHP = kGunnerHP;
    gunner_->Init(SurvivorData{});

    engine.CreateNode("ParticlesManager", level_)->AddComponent<ParticlesManager>();
    enemies_ = engine.CreateNode("EnemyManager", level_)->AddComponent<EnemyManager>();
    enemies_->ZombieProductorTemplates.push_back(Resources::Load<Template>("Enemy/EnemyProductor"));
    enemies_->Init();
  }

  /// Both ways, each edge weighted by its length, so the walk goes at the zombie's speed.
  static void Link(RoutePoint& a, RoutePoint& b) {
    const int length = static_cast<int>(std::abs(a.GetNode().Position().x - b.GetNode().Position().x));
    a.ways.emplace_back(&b);
    a.waysDist.push_back(length);
    b.ways.emplace_back(&a);
    b.waysDist.push_back(length);
  }

  static EnemyData Walker(int type = 1) {
    EnemyData record;
    record.type = type;
    record.MaxHp = 30;
    record.MinSpeed = 1.8f;
    record.MaxSpeed = 2;
    record.Attack = 1;
    record.BaseSpeed = 1;
    return record;
  }

  static ItemData Item(int type = 1, int routeIndex = 0) {
    ItemData item;
    item.type = type;
    item.routeIndex = routeIndex;
    item.startIndex = 0;
    return item;
  }

  /// Spawns one walker as the level's time line does and returns it.
  EnemyBase* Spawn(int type = 1) {
    const int before = enemies_->EnemyCount();
    enemies_->ProductEnemy(Item(type), Walker(type));
    return enemies_->EnemyCount() > before ? enemies_->GetEnemyByIndex(enemies_->EnemyCount() - 1) : nullptr;
  }

  void Frames(int count) { host_->RunFrames(static_cast<uint64_t>(count)); }

  template <class Condition>
  bool RunUntil(Condition condition, int limit) {
    for (int i = 0; i < limit && !condition(); ++i) Frames(1);
    return condition();
  }

  std::unique_ptr<Host> host_;
  Node* level_ = nullptr;
  SurvivorMananger* survivors_ = nullptr;
  SurvivorBase* gunner_ = nullptr;
  EnemyManager* enemies_ = nullptr;
};

}  // namespace holdout::support
