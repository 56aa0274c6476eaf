#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "host/host.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "support/test_folder.h"
#include "ui/text.h"
#include "world/enemy_attack_point.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_car.h"
#include "world/survivor_hit_listener.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

/// The shipped game from a first launch, headless over the real data folder, run into level 1.
class LevelOneTest : public ::testing::Test {
 protected:
  LevelOneTest()
      : user_(FreshFolder()),
        host_(Host::Options{.headless = true,
                            .dataFolder = HOLDOUT_DATA_FOLDER,
                            .userFolder = user_,
                            .scenes = SceneList(),
                            .sound = false}) {
    RegisterComponents();
    DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user_});
    Log::ResetFaultCount();
    host_.GetEngine().LoadScene(0);
  }

  /// A fresh user folder of this test's own: tests run side by side.
  static fs::path FreshFolder() {
    fs::path folder = support::TestFolder(std::string("world_") +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 900) {
    for (int i = 0; i < limit && !condition(); ++i) host_.RunFrames(1);
    return condition();
  }
  /// Runs into the level until its survivors and vehicle are placed.
  SurvivorCar* EnterLevel() {
    EXPECT_TRUE(RunUntil([] {
      const SurvivorMananger* survivors = SurvivorMananger::Instance();
      return survivors && survivors->isInit;
    }));
    host_.RunFrames(1);
    return host_.GetEngine().FindComponent<SurvivorCar>();
  }

  fs::path user_;
  Host host_;
};

// The pickup stands at the survivor's strike marker with the gunner hidden, drives in, and on
// arriving lets him on; its hit box then hurts him and its bar shows it.
TEST_F(LevelOneTest, ThePickupDrivesTheGunnerIn) {
  SurvivorCar* car = EnterLevel();
  ASSERT_NE(car, nullptr);
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  ASSERT_EQ(survivors->SurvivorsCount(), 1);
  SurvivorBase* gunner = survivors->GetSurvivorByIndex(0);
  EXPECT_EQ(car->Owner.Get(), gunner);
  EXPECT_FALSE(gunner->GetNode().ActiveSelf()) << "hidden while he is drawn on the pickup";
  EXPECT_TRUE(car->DrovPart->ActiveInHierarchy());
  const GameSceneUIView* view = GameUIManager::Instance()->View.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->TotalSurvivorText->GetText(), "/1");
  EXPECT_EQ(view->CurrSurvivorText->GetText(), "1");

  RoutePointManager* markers = RoutePointManager::Instance();
  ASSERT_NE(markers, nullptr);
  const auto* strike =
      markers->GetPoint(RoutePointType::EnemyAttackPoint, 1)->GetComponent<EnemyAttackPoint>();
  EXPECT_EQ(strike->ID(), 0) << "the survivor's strike marker registers first";
  EXPECT_EQ(car->GetNode().Position(), strike->CarPoint->Position());

  ASSERT_TRUE(RunUntil([&] { return gunner->GetNode().ActiveSelf(); }, 300));
  EXPECT_EQ(gunner->GetNode().Parent(), car->DrovFollowPoint.Get());
  EXPECT_FALSE(car->DrovPart->ActiveInHierarchy());
  EXPECT_TRUE(car->animator->IsState("Idle"));

  car->CarHitListener->GetComponent<SurvivorHitListener>()->GetHit(5);
  EXPECT_EQ(gunner->HP(), 15);
  EXPECT_FLOAT_EQ(car->Slider->LocalScale().x, 0.75f);
  EXPECT_TRUE(GameManager::GetInstance()->hasBeHit);
  host_.RunFrames(2);
  EXPECT_TRUE(car->animator->IsState("BeHit", 1)) << "a blow rocks the pickup";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// After a lost level the pickup takes the gunner away; after a won one it stays.
TEST_F(LevelOneTest, ThePickupDrivesOffOnlyAfterALoss) {
  SurvivorCar* car = EnterLevel();
  ASSERT_NE(car, nullptr);
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  SurvivorBase* gunner = survivors->GetSurvivorByIndex(0);
  ASSERT_TRUE(RunUntil([&] { return gunner->GetNode().ActiveSelf(); }, 300));

  GameManager::GetInstance()->isWin = true;
  survivors->GetWin();
  host_.RunFrames(10);
  EXPECT_TRUE(car->animator->IsState("Idle"));
  EXPECT_TRUE(gunner->GetNode().ActiveSelf());

  GameManager::GetInstance()->isWin = false;
  gunner->GetHit(100, DamageType::Scratch);
  EXPECT_EQ(survivors->SurvivorsCount(), 0);
  survivors->GetWin();
  host_.RunFrames(2);
  EXPECT_TRUE(car->animator->IsState("MoveBack"));
  EXPECT_FALSE(gunner->GetNode().ActiveSelf());
  EXPECT_TRUE(car->DrovPart->ActiveInHierarchy());
  EXPECT_FALSE(car->PlaneCollider->Enabled());
  survivors->UpdateMinHP();
  EXPECT_EQ(GameManager::GetInstance()->SurvivorMinHP, 0);
  EXPECT_EQ(GameUIManager::Instance()->View->CurrSurvivorText->GetText(), "0");

  // A vehicle type that the scene lacks is no index: nothing is made.
  survivors->Survivors.resize(1);
  survivors->ProductSurvivorCar();
  std::vector<SurvivorCar*> cars;
  survivors->GetNode().GetComponentsInChildren(cars, true);
  EXPECT_EQ(cars.size(), 1u);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// What the walkers rely on in level 1: each route leads from its start marker along the foot line to
// within 3 of the gunner, and every strike marker has both points and stands on the foot line.
TEST_F(LevelOneTest, RoutesAndMarkersMeetTheWalkers) {
  ASSERT_NE(EnterLevel(), nullptr);
  constexpr float kFootLine = -6.3f;
  RoutePointManager* markers = RoutePointManager::Instance();
  RouteManager* routes = RouteManager::Instance();
  ASSERT_NE(routes, nullptr);
  const Vec3 gunner = markers->GetPoint(RoutePointType::SurvivorStartPoint, 1)->Position();
  for (const RoutePointBase* marker : markers->GetAllPoint(RoutePointType::EnemyAttackPoint)) {
    const auto* strike = dynamic_cast<const EnemyAttackPoint*>(marker);
    EXPECT_TRUE(strike->WeightPoint && strike->CarPoint);
    EXPECT_LE(std::abs(strike->GetNode().Position().y - kFootLine), 1.5f);
  }
  EXPECT_EQ(routes->GroupCount(), 2);
  for (int route = 0; route < routes->GroupCount(); ++route) {
    Node* start = markers->GetPoint(RoutePointType::EnemyStartPoint, route);
    ASSERT_NE(start, nullptr) << "route " << route;
    const std::vector<Node*> path =
        routes->FindWay(route, routes->GetPointByIndex(route, 0), routes->GetPointByIndex(route, -1));
    ASSERT_GE(path.size(), 3u) << "route " << route;
    EXPECT_LT(glm::distance(path.front()->Position(), start->Position()), 0.5f);
    EXPECT_LT(glm::distance(path.back()->Position(), gunner), 3.0f);
    for (size_t i = 1; i < path.size(); ++i) {
      const float length = glm::distance(path[i - 1]->Position(), path[i]->Position());
      const int weight =
          path[i - 1]->GetComponent<RoutePoint>()->GetDistByPoint(path[i]->GetComponent<RoutePoint>());
      EXPECT_NEAR(static_cast<float>(weight), length, 0.6f) << "an edge is walked at the walker's speed";
    }
  }
}

}  // namespace
}  // namespace holdout
