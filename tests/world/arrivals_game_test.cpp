#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "enemies/special_start_type.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scene/node.h"
#include "world/enemy_start_point.h"
#include "world/land_mine.h"
#include "world/moving_crane_platform.h"
#include "world/parachute.h"
#include "world/police_wagon_arriving.h"
#include "world/tombstone.h"
#include "world/world_level.h"

namespace holdout::test {
namespace {

// The road of level 1 with a parachute box over it, a row of graves, a crane that brings a station's
// zombies down from the far end, and a place where a prison wagon brakes in.
constexpr const char* kArrivalStage = R"({
  "extends": "Level/1",
  "children": {
    "Crane1": {"extends": "Special/CranePlatform", "position": [15, -6.3], "MovingCranePlatform": {"RouteID": 7}},
    "WagonPlace": {"position": [6, -6.3], "PropPointer": {"ID": 0}},
    "EnemyRoutePoints": {"children": {
      "Drop5": {"position": [6, 6], "CircleCollider": {"radius": 0.6, "isTrigger": true},
                "SpecialEnemyStartPoint": {"RoutePointID": 5, "SpecialTpye": "ParachuteEnemyStartPoint",
                                           "StartPoint": "From", "EndPoint": "To"},
                "children": {"From": {"position": [-2, 0]}, "To": {"position": [2, 1]}}},
      "Graves6": {"position": [12, -6.3], "CircleCollider": {"radius": 0.6, "isTrigger": true},
                  "SpecialEnemyStartPoint": {"RoutePointID": 6, "SpecialTpye": "TombstoneEnemyStartPoint",
                                             "StartPoint": "From", "EndPoint": "To"},
                  "children": {"From": {"position": [-1.5, 0]}, "To": {"position": [1.5, 0]}}},
      "MineDrop9": {"position": [20.5, 6], "CircleCollider": {"radius": 0.6, "isTrigger": true},
                    "SpecialEnemyStartPoint": {"RoutePointID": 9, "SpecialTpye": "ParachuteEnemyStartPoint",
                                               "StartPoint": "From", "EndPoint": "To"},
                    "children": {"From": {"position": [-1, 0]}, "To": {"position": [1, 0]}}}
    }}
  }
})";

constexpr const char* kArrivals = R"(
  Waves {
    Items { type: 10 routeIndex: 5 timeToNext: 0.3 }
    Items { type: 9 routeIndex: 5 timeToNext: 0.3 }
    Items { type: 33 routeIndex: 6 ArriveTime: 0.5 timeToNext: 0.3 }
    Items { type: 34 routeIndex: 6 ArriveTime: 0.5 timeToNext: 0.3 }
    Items { type: 10 routeIndex: 7 timeToNext: 0.3 }
    Items { type: 9 routeIndex: 7 timeToNext: 0.3 }
    Items { type: -1 propID: 0 routeID: 8 startLayer: 2 timeToNext: 2.5 }
    Items { type: 10 routeIndex: 8 timeToNext: 0.3 }
    Items { type: -3 routeIndex: 9 timeToNext: 0.3 }
  }
  PropActive: true
)";

/// How a zombie came in: where it was when its carrier let it go, and whether it walked on from there.
struct Arrival {
  Ref<EnemyBase> enemy;
  bool rode = false;
  bool put = false;
  Vec3 down{0, 0, 0};
};

bool Carried(const EnemyBase& enemy) { return enemy._isCarring || enemy._isWaittingForCar; }

// Every kind with a body rides in: the runner and the soldier under parachutes, the charger and the
// crawler up from graves, a runner and a soldier on the crane from its station, a runner out of the
// wagon's back doors. Each is put down on the road and walks on towards the pickup. A wave's
// parachute mine lands and stays on the road.
TEST_F(WorldLevel, ZombiesArriveByEveryCarrierAndWalkOn) {
  Open(kArrivalStage, kArrivals, 8);
  std::vector<Arrival> arrivals;
  Ref<ParachuteLandMine> mine;
  Ref<PoliceWagonArriving> wagon;
  auto* crane = Stage("Crane1")->GetComponent<MovingCranePlatform>();
  ASSERT_NE(crane, nullptr);
  bool riddenUnderCage = false;
  bool risenFromBelow = false;
  bool hungUnderCanopy = false;
  const auto watch = [&] {
    for (EnemyBase* enemy : Living()) {
      auto known =
          std::find_if(arrivals.begin(), arrivals.end(), [&](const Arrival& a) { return a.enemy == enemy; });
      if (known == arrivals.end()) known = arrivals.insert(arrivals.end(), {Ref<EnemyBase>(enemy)});
      if (Carried(*enemy)) {
        known->rode = true;
        if (enemy->_isCarring && enemy->_waittedCar)
          riddenUnderCage = riddenUnderCage || enemy->GetNode().Parent() == &crane->CatchArea->GetNode();
        if (const Parachute* canopy = enemy->_carringParachute.Get())
          hungUnderCanopy =
              hungUnderCanopy || glm::distance(enemy->GetNode().Position(), canopy->GetCatchPoint()) < 0.1f;
        if (enemy->_carringTombstone) risenFromBelow = risenFromBelow || enemy->GetNode().Position().y < -7;
      } else if (!known->put) {
        known->put = true;
        known->down = enemy->GetNode().Position();
      }
    }
    if (!mine) mine = Ref<ParachuteLandMine>(run_->GetEngine().FindComponent<ParachuteLandMine>());
    if (!wagon) wagon = Ref<PoliceWagonArriving>(run_->GetEngine().FindComponent<PoliceWagonArriving>());
    return arrivals.size() == 7 && std::all_of(arrivals.begin(), arrivals.end(), [](const Arrival& a) {
             return a.put && a.enemy && a.enemy->GetNode().Position().x < a.down.x - 2;
           });
  };
  ASSERT_TRUE(RunUntil(watch, 1500));
  EXPECT_TRUE(hungUnderCanopy && risenFromBelow && riddenUnderCage);
  for (const Arrival& arrival : arrivals) {
    const EnemyBase& enemy = *arrival.enemy;
    EXPECT_NEAR(arrival.down.y, -6.3f, 1.0f)
        << "kind " << static_cast<int>(enemy._type) << " is put on the road";
    EXPECT_EQ(enemy.GetNode().Parent(), &Enemies().GetNode()) << "and leaves its carrier";
    EXPECT_GT(enemy.GetComponent<Rigidbody>()->GravityScale(), 0) << "and falls again";
    EXPECT_EQ(arrival.rode, enemy._specialStartType != SpecialStartType::None);
  }
  ASSERT_TRUE(wagon);
  EXPECT_TRUE(wagon->startProduct);
  EXPECT_NEAR(arrivals.back().down.x, wagon->StartPoint->GetNode().Position().x, 0.5f)
      << "the last comes out of the wagon's back doors";

  ASSERT_TRUE(mine);
  ASSERT_TRUE(RunUntil([&] { return mine->hasLand; }, 600));
  Frames(180);
  EXPECT_NEAR(mine->GetNode().Position().y, -6.3f, 0.3f) << "a landed mine lies on the road";
  EXPECT_FALSE(mine->HasActive());
}

constexpr const char* kKilledOnTheWay = R"(
  Waves {
    Items { type: 9 routeIndex: 5 timeToNext: 0.3 }
    Items { type: 34 routeIndex: 6 ArriveTime: 2 timeToNext: 0.3 }
    Items { type: 10 routeIndex: 7 timeToNext: 0.3 }
    Items { type: 10 routeIndex: 7 timeToNext: 0.3 }
  }
)";

void Kill(EnemyBase& enemy) {
  enemy.GetHit(EnemyPart::BODY, 10000, enemy.GetNode().Position(), Vec3(0, 0, 0), 1, DamageType::buttle);
}

// A zombie killed on its way in lets go of its carrier: the soldier shot under his canopy drops to the
// road and the canopy closes and goes; the crawler killed in its grave leaves the grave to vanish; the
// runner killed on the crane falls off it, and the one beside him rides on and walks.
TEST_F(WorldLevel, AZombieKilledOnTheWayLetsGoOfItsCarrier) {
  Open(kArrivalStage, kKilledOnTheWay, 4);
  ASSERT_TRUE(RunUntil([&] { return OfKind(EnemyType::RUNNER_WOMAN_ZOMBIE).size() == 2; }, 600));
  EnemyBase* soldier = OfKind(EnemyType::SOLDER_ZOMBIE).front();
  EnemyBase* crawler = OfKind(EnemyType::ZOMBIE_CRAWLER).front();
  const std::vector<EnemyBase*> riders = OfKind(EnemyType::RUNNER_WOMAN_ZOMBIE);
  Ref<Parachute> canopy = soldier->_carringParachute;
  Ref<Tombstone> grave = crawler->_carringTombstone;
  auto* crane = Stage("Crane1")->GetComponent<MovingCranePlatform>();
  ASSERT_TRUE(canopy && grave);
  ASSERT_TRUE(RunUntil([&] { return riders[0]->_isCarring && crane->Platform->Position().y > -4; }, 900));

  Kill(*soldier);
  Kill(*crawler);
  Kill(*riders[0]);
  Frames(2);
  EXPECT_FALSE(soldier->_carringParachute || crawler->_carringTombstone || riders[0]->_waittedCar);
  EXPECT_FALSE(Carried(*soldier) || Carried(*crawler) || Carried(*riders[0]));
  EXPECT_NE(riders[0]->GetNode().Parent(), &crane->CatchArea->GetNode()) << "the dead rider leaves the cage";
  EXPECT_EQ(riders[1]->GetNode().Parent(), &crane->CatchArea->GetNode());
  Frames(6 * 60);
  EXPECT_FALSE(canopy) << "the canopy closes and goes";
  EXPECT_FALSE(grave);
  ASSERT_TRUE(RunUntil([&] { return !Carried(*riders[1]); }, 900));
  const float down = riders[1]->GetNode().Position().x;
  ASSERT_TRUE(RunUntil([&] { return riders[1]->GetNode().Position().x < down - 2; }, 300)) << "it walks on";
}

}  // namespace
}  // namespace holdout::test
