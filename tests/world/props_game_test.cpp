#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "data/all_level_data.h"
#include "flow/hud/game_ui_manager.h"
#include "graphics/sprite_renderer.h"
#include "physics/circle_collider.h"
#include "world/acceleration_bands.h"
#include "world/car_prop.h"
#include "world/enemy_attack_point.h"
#include "world/enemy_start_point.h"
#include "world/land_mine.h"
#include "world/moving_crane_platform.h"
#include "world/parachute.h"
#include "world/police_wagon_arriving.h"
#include "world/prop_pointer.h"
#include "world/props_run.h"
#include "world/route_point_manager.h"
#include "world/tombstone.h"

namespace holdout::test {
namespace {

// Four shots set the barrel off: the walker beside it is blown up, one activation is recorded under
// the barrel's number, and further shots and blasts change nothing.
TEST_F(PropsGameTest, FourShotsBlowTheBarrelAndItReportsOnce) {
  ASSERT_NE(barrel_, nullptr);
  EnemyBase* walker = WalkerInBlast();
  ASSERT_NE(walker, nullptr);
  std::vector<std::pair<EnemyBase*, float>> outside;
  for (EnemyBase* enemy : EnemiesNear(barrel_->GetNode().Position(), 1000))
    if (glm::distance(Vec2(enemy->Position()), Vec2(barrel_->GetNode().Position())) >
        barrel_->_attRange + 0.5f)
      outside.emplace_back(enemy, enemy->HP());
  for (int shot = 0; shot < 3; ++shot) barrel_->GetHit(0, DamageType::buttle);
  EXPECT_FALSE(barrel_->HasActive());
  EXPECT_EQ(Activations(barrel_->ID()), 0);

  barrel_->GetHit(0, DamageType::buttle);
  EXPECT_TRUE(barrel_->HasActive());
  EXPECT_TRUE(walker->IsDeath());
  for (const auto& [enemy, hp] : outside) EXPECT_EQ(enemy->HP(), hp);
  EXPECT_EQ(Activations(barrel_->ID()), 1);
  EXPECT_EQ(PropManager::GetInstance()->FindPropByID(barrel_->ID()), nullptr);

  const int counted = GameUIManager::Instance()->tapPropCount;
  for (int shot = 0; shot < 6; ++shot) barrel_->GetHit(0, DamageType::buttle);
  barrel_->GetHit(0, DamageType::boom);
  barrel_->Active();  // as a charge laid against it would
  run_.Frames(30);
  EXPECT_EQ(Activations(barrel_->ID()), 1);
  EXPECT_EQ(GameUIManager::Instance()->tapPropCount, counted) << "nor is it counted again";
}

// A neighbour's blast takes one point from a barrel in range, which then goes up after three shots.
TEST_F(PropsGameTest, ABlastTakesAPointFromTheBarrelBesideIt) {
  ASSERT_NE(barrel_, nullptr);
  PropManager* props = PropManager::GetInstance();
  auto* second = dynamic_cast<OilBarrel*>(props->CreateProp(
      PropType::OILBARREL, barrel_->GetNode().Position() + Vec3(1.5f, 0, 0), nullptr, false));
  ASSERT_NE(second, nullptr);
  run_.Frames(1);
  barrel_->GetHit(0, DamageType::boom);
  ASSERT_TRUE(barrel_->HasActive());
  EXPECT_FLOAT_EQ(second->_currHp, 3);
  for (int shot = 0; shot < 2; ++shot) second->GetHit(0, DamageType::buttle);
  EXPECT_FALSE(second->HasActive());
  second->GetHit(0, DamageType::buttle);
  EXPECT_TRUE(second->HasActive());
  EXPECT_EQ(Activations(barrel_->ID()), 1);
  EXPECT_EQ(Activations(second->ID()), 1);
}

// One tap on the barrel sets it off; a press beside it that slides onto it does not, and with two
// barrels under the finger only one takes the tap.
TEST_F(PropsGameTest, OneTapSetsOffOneBarrel) {
  ASSERT_NE(barrel_, nullptr);
  const Vec3 centre = barrel_->GetNode().Position() + Vec3(0, 0.8f, 0);
  run_.GetInput().Push(InputEvent::Press(ScreenPoint(centre + Vec3(3, 0, 0))));
  run_.Frames(2);
  run_.GetInput().Push(InputEvent::Move(ScreenPoint(centre)));
  run_.Frames(2);
  run_.GetInput().Push(InputEvent::Release(ScreenPoint(centre)));
  run_.Frames(2);
  EXPECT_FALSE(barrel_->HasActive());

  auto* twin = dynamic_cast<OilBarrel*>(PropManager::GetInstance()->CreateProp(
      PropType::OILBARREL, barrel_->GetNode().Position(), nullptr, false));
  ASSERT_NE(twin, nullptr);
  twin->triggerType = PropTriggerType::TAP;
  run_.Frames(1);
  Tap(centre);
  EXPECT_NE(barrel_->HasActive(), twin->HasActive());
}

// The first walker to step on a mine up the road sets it off: it is hurt, one activation is
// recorded, and the barrel out of the mine's reach keeps its points.
TEST_F(PropsGameTest, AWalkerSetsOffTheMineOnce) {
  auto* mine = dynamic_cast<LandMine*>(
      PropManager::GetInstance()->CreateProp(PropType::LANDMINE, {12, -6.3f, 0}, nullptr, false));
  ASSERT_NE(mine, nullptr);
  run_.Frames(1);
  const int id = mine->ID();
  const Vec3 at = mine->GetNode().Position();
  std::vector<Ref<EnemyBase>> near;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        if (mine->HasActive()) return true;
        near.clear();
        for (EnemyBase* enemy : EnemiesNear(at, mine->_attRange * 0.8f)) near.emplace_back(enemy);
        return false;
      },
      4000));
  ASSERT_FALSE(near.empty());
  for (const Ref<EnemyBase>& enemy : near) {
    if (enemy) {
      EXPECT_TRUE(enemy->IsDeath());
    }
  }
  EXPECT_FLOAT_EQ(barrel_->_currHp, 4);
  run_.Frames(10);
  EXPECT_EQ(Activations(id), 1);
}

// A wave's parachute mine sinks, lands and stays on the road, and a shot does nothing to it.
TEST_F(PropsGameTest, AParachuteMineLandsAndStaysDown) {
  const auto prefab = Resources::Load<Template>("Special/ParachuteLandMine");
  Node* drop = prefab->Instantiate();
  drop->SetPosition({-2, 2, 0});
  auto* mine = drop->GetComponentInChildren<ParachuteLandMine>();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(run_.RunUntil([&] { return mine->hasLand; }, 600));
  run_.Frames(120);
  const float rested = mine->GetNode().Position().y;
  EXPECT_NEAR(rested, -6.3f, 0.3f);
  mine->GetHit(0, DamageType::buttle);
  run_.Frames(120);
  EXPECT_NEAR(mine->GetNode().Position().y, rested, 0.01f);
  EXPECT_FALSE(mine->HasActive());
}

// A parachute sinks from where it opens and, once landed, closes and goes; a tombstone's catch
// point rises to the top, waits its arrival time there and then lets go.
TEST_F(PropsGameTest, ParachutesSinkAndTombstonesRise) {
  PropManager* props = PropManager::GetInstance();
  auto* canopy = dynamic_cast<Parachute*>(props->CreateProp(PropType::Parachute, {10, 9, 0}, nullptr, false));
  ASSERT_NE(canopy, nullptr);
  run_.Frames(60);
  EXPECT_NEAR(canopy->GetCatchPoint().y, 9 - 1.8f, 0.1f);
  Ref<Parachute> gone(canopy);
  canopy->Land();
  canopy->Land();
  run_.Frames(2);
  EXPECT_TRUE(gone);
  run_.Frames(320);
  EXPECT_FALSE(gone);

  auto* grave =
      dynamic_cast<Tombstone*>(props->CreateProp(PropType::Tombstone, {15, -6.3f, 0}, nullptr, false));
  ASSERT_NE(grave, nullptr);
  grave->ArriveTime = 0.5f;
  int frames = 0;
  while (!grave->CheckArrive() && frames < 1200) {
    run_.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(grave->GetCatchPoint().y, -6.3f, 1e-4f);
  EXPECT_GT(frames, 4.2f / 1.2f * 60);
  Ref<Tombstone> left(grave);
  grave->Land();
  run_.Frames(70);
  EXPECT_FALSE(left);
}

// A walker on the ice takes its slow rate; when the ice melts under it, it gets its own speed and
// colours back. The painted band hurries the walkers that cross it.
TEST_F(PropsGameTest, BandsChangeTheWalkersPaceUntilTheyExpire) {
  const auto place = [&](std::string_view name, float x) {
    Node* band = Resources::Load<Template>(name)->Instantiate(&PropManager::GetInstance()->GetNode());
    band->SetPosition({x, -6.3f, 0});
    return band->GetComponent<AccelerationBands>();
  };
  AccelerationBands* speed = place("Prop/AcclerationBands", 19);
  AccelerationBands* ice = place("Prop/DecelerationBands", 7.5f);
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(speed, nullptr);
  EnemyBase* hurried = nullptr;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        for (EnemyBase* enemy : EnemiesNear(speed->GetNode().Position(), 2.5f))
          if (enemy->_targetBandSpeedRate > 1) hurried = enemy;
        return hurried != nullptr;
      },
      3000));
  EXPECT_FLOAT_EQ(hurried->_targetBandSpeedRate, speed->SpeedRate);

  EnemyBase* slowed = nullptr;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        for (EnemyBase* enemy : EnemiesNear(ice->GetNode().Position(), 2.4f))
          if (enemy->_targetBandSpeedRate < 1 && !enemy->IsDeath()) slowed = enemy;
        return slowed != nullptr;
      },
      3000));
  ASSERT_FALSE(slowed->_allACCStartColor.empty());
  Ref<AccelerationBands> melting(ice);
  ice->LimitTime = 0.01f;
  run_.Frames(3);
  EXPECT_FALSE(melting);
  EXPECT_FLOAT_EQ(slowed->_targetBandSpeedRate, 1);
  for (size_t i = 0; i < slowed->_allACCSpriteRenderers.size(); ++i) {
    if (slowed->_allACCSpriteRenderers[i]) {
      EXPECT_EQ(slowed->_allACCSpriteRenderers[i]->GetColor(), slowed->_allACCStartColor[i]);
    }
  }
}

// A wagon set down for route 5 on start layer 3 is drawn 100 below its template orders among the
// zombies, lends its back door to route 5 as a start marker, and opens its doors once it has braked.
TEST_F(PropsGameTest, ThePoliceWagonDrivesInAndOpensItsDoors) {
  Node* wagon = Resources::Load<Template>("Special/PoliceWagon")->Instantiate();
  auto* arriving = wagon->GetComponent<PoliceWagonArriving>();
  ASSERT_NE(arriving, nullptr);
  EXPECT_FALSE(arriving->Anima->GetNode().ActiveSelf());
  const int hullOrder = arriving->Renderers.front()->SortingOrder();
  arriving->Init(5, 3);
  EXPECT_EQ(arriving->Renderers.front()->SortingOrder(), hullOrder - 100);
  EXPECT_EQ(arriving->Renderers.front()->SortingLayerName(), "Unit");
  EXPECT_EQ(RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyStartPoint, 5),
            &arriving->StartPoint->GetNode());
  EXPECT_FALSE(arriving->startProduct);
  ASSERT_TRUE(run_.RunUntil([&] { return arriving->startProduct; }, 200));
}

// The crane's cage takes five riders a trip, comes to its pick-up point when called, and at its
// station lets them off and takes five more.
TEST_F(PropsGameTest, TheCraneCarriesFiveARide) {
  Node* crane = Resources::Load<Template>("Special/CranePlatform")->Instantiate();
  crane->SetPosition({14, -6.3f, 0});
  auto* car = crane->GetComponent<MovingCranePlatform>();
  run_.Frames(1);
  EXPECT_NE(RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyStartPoint, 1), nullptr);
  car->CallTexi();
  ASSERT_TRUE(run_.RunUntil([&] { return car->CanCatched; }, 300));
  const Vec2 seat = car->GetRandomCatchPos();
  EXPECT_NEAR(seat.y, car->Platform->Position().y, 1e-4f);
  EXPECT_LE(std::abs(seat.x - car->Platform->Position().x), 0.8f + 1e-4f);
  for (int rider = 0; rider < 5; ++rider) EXPECT_TRUE(car->Catch(nullptr));
  EXPECT_FALSE(car->Catch(nullptr));
  ASSERT_TRUE(run_.RunUntil([&] { return car->Arrived; }, 900));
  EXPECT_TRUE(car->Catch(nullptr));
}

// Two shots set a wreck burning at three points, and the fire blows it up three seconds later; its
// blast bursts the window it still has into shards, spares the barrel beside it, and nothing after
// changes it. A shot window breaks once.
TEST_F(PropsGameTest, AShotCarBurnsAndBlowsUp) {
  auto* car = dynamic_cast<CarProp*>(PropManager::GetInstance()->CreateProp(
      PropType::CAR, barrel_->GetNode().Position() + Vec3(3, 0, 0), nullptr, false));
  ASSERT_NE(car, nullptr);
  run_.Frames(1);
  auto* headlight = car->HeadlightCar->GetComponent<CarPart>();
  headlight->GetHit({0, 0, 0}, {1, 0, 0}, 5);
  const size_t lightShards = car->HeadlightCar->ChildCount();
  EXPECT_EQ(lightShards, 10u);
  headlight->GetHit({0, 0, 0}, {1, 0, 0}, 5);
  EXPECT_EQ(car->HeadlightCar->ChildCount(), lightShards);

  auto* body = car->CarSelf->GetComponent<CarPart>();
  body->GetHit({0, 0, 0}, {1, 0, 0}, 5);
  body->GetHit({0, 0, 0}, {1, 0, 0}, 5);
  EXPECT_FLOAT_EQ(car->_currHp, 3);
  EXPECT_TRUE(car->Fire->ActiveSelf());
  run_.Frames(170);
  EXPECT_FALSE(car->HasActive());
  ASSERT_TRUE(run_.RunUntil([&] { return car->HasActive(); }, 60));
  EXPECT_EQ(car->Glasss.front()->ChildCount(), 18);
  EXPECT_FLOAT_EQ(barrel_->_currHp, 4);
  car->GetHit(0, DamageType::boom);
  EXPECT_EQ(Activations(car->ID()), 1);
}

// A placement marker switched on makes its prop and hands it its hit points; switched off it hides,
// makes nothing and takes its strike marker off the registry. Sign-only markers place nothing.
TEST_F(PropsGameTest, PlacementMarkersMakeOrHideTheirProps) {
  PropManager* props = PropManager::GetInstance();
  const auto marker = [&](const char* name, PropType type, int id) {
    Node* node = run_.GetEngine().CreateNode(name, &props->GetNode());
    node->SetPosition({-1, -6.3f, 0});
    node->AddComponent<CircleCollider>();
    auto* pointer = node->AddComponent<PropPointer>();
    pointer->Type = type;
    pointer->ID = id;
    pointer->HP = 150;
    props->AddPropPoint(pointer, id);
    return pointer;
  };
  PropPointer* crates = marker("Crates", PropType::SimpleObs, 40);
  crates->Init(true);
  auto* wall = dynamic_cast<SimpleObs*>(props->GetPropPoint(40)->GetProp());
  ASSERT_NE(wall, nullptr);
  EXPECT_FLOAT_EQ(wall->_hp, 150);

  PropPointer* hidden = marker("Hidden", PropType::OILBARREL, 41);
  auto* strike = hidden->GetNode().AddComponent<EnemyAttackPoint>();
  strike->RoutePointID = 9;
  strike->Init();
  ASSERT_NE(RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 9), nullptr);
  hidden->Init(false);
  EXPECT_FALSE(hidden->GetNode().ActiveSelf());
  EXPECT_EQ(hidden->GetProp(), nullptr);
  EXPECT_EQ(RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 9), nullptr);

  PropPointer* sign = marker("Sign", PropType::ACTIVESIGNONLY, 42);
  sign->Init(true);
  EXPECT_TRUE(sign->GetNode().ActiveSelf());
  EXPECT_EQ(sign->GetProp(), nullptr);
  marker("Twin", PropType::SIGNONLY, 42);
  EXPECT_EQ(props->GetPropPoint(42), sign);
}

// A wagon item is set down at its placement marker, or at the marker's second place when the deciding
// marker's prop is gone or that marker holds no strike marker; a deciding marker that does not exist
// leaves the wagon with the registry.
TEST_F(PropsGameTest, AWagonStopsAtItsPlaceOrItsSecondPlace) {
  PropManager* props = PropManager::GetInstance();
  EnemyManager* enemies = EnemyManager::GetInstance();
  const auto pointer = [&](const char* name, int id) {
    Node* node = run_.GetEngine().CreateNode(name, &props->GetNode());
    auto* placement = node->AddComponent<PropPointer>();
    placement->ID = id;
    props->AddPropPoint(placement, id);
    return placement;
  };
  auto* strike = pointer("BarrelDecides", 51)->GetNode().AddComponent<EnemyAttackPoint>();
  strike->PropOwner = Ref<PropBase>(barrel_);
  pointer("NothingDecides", 52);

  enum class Stop { Place, SecondPlace, Registry };
  struct Case {
    const char* what;
    bool useSecondPoint;
    int decider;
    Stop expected;
  };
  const auto setDown = [&](const Case& c, int id) {
    PropPointer* place = pointer(c.what, id);
    place->UseSecondPoint = c.useSecondPoint;
    place->ChangeWhenPointDeath = c.decider;
    place->SecondPoint = run_.GetEngine().CreateNode("Second", &place->GetNode());
    ItemData item;
    item.type = static_cast<int>(EnemyType::POLICECAR);
    item.propID = id;
    item.routeID = 70 + id;
    enemies->ProductEnemy(item, EnemyData());
    const Node* parent = c.expected == Stop::Place         ? &place->GetNode()
                         : c.expected == Stop::SecondPlace ? place->SecondPoint.Get()
                                                           : &enemies->GetNode();
    const Node* wagon = parent->Children().empty() ? nullptr : parent->Children().back();
    ASSERT_TRUE(wagon && wagon->GetComponent<PoliceWagonArriving>()) << c.what;
    EXPECT_EQ(wagon->LocalPosition(), Vec3(0)) << c.what;
    EXPECT_EQ(RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyStartPoint, 70 + id),
              &wagon->GetComponent<PoliceWagonArriving>()->StartPoint->GetNode())
        << c.what << ": the wagon is started";
  };
  const Case whileTheBarrelStands[] = {
      {"NoSecondPlace", false, 51, Stop::Place},
      {"BarrelStands", true, 51, Stop::Place},
      {"NoStrikeMarker", true, 52, Stop::SecondPlace},
      {"NoDecider", true, 59, Stop::Registry},
  };
  int id = 53;
  for (const Case& c : whileTheBarrelStands) setDown(c, id++);

  for (int shot = 0; shot < 4; ++shot) barrel_->GetHit(0, DamageType::buttle);
  ASSERT_TRUE(barrel_->IsDeath());
  setDown({"BarrelGone", true, 51, Stop::SecondPlace}, id);
}

}  // namespace
}  // namespace holdout::test
