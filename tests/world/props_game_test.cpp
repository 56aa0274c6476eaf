#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animator.h"
#include "data/data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "graphics/sprite_renderer.h"
#include "input/input.h"
#include "physics/circle_collider.h"
#include "physics/rigidbody.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "support/game_run.h"
#include "support/test_folder.h"
#include "world/acceleration_bands.h"
#include "world/car_prop.h"
#include "world/enemy_attack_point.h"
#include "world/enemy_start_point.h"
#include "world/fall_hazards.h"
#include "world/land_mine.h"
#include "world/moving_crane_platform.h"
#include "world/oil_barrel.h"
#include "world/parachute.h"
#include "world/police_wagon_arriving.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"
#include "world/route_point_manager.h"
#include "world/simple_obs.h"
#include "world/timed_props.h"
#include "world/tombstone.h"
#include "world/wrecking_ball_swings.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder() {
  const fs::path folder = support::TestFolder(
      std::string("props_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// The props' activation lines of the replay text, by prop number.
std::vector<int> PropActivations();
/// How many times the prop with this number was recorded going off.
int Activations(int id) {
  const std::vector<int> all = PropActivations();
  return static_cast<int>(std::count(all.begin(), all.end(), id));
}
std::vector<int> PropActivations() {
  std::vector<int> ids;
  const ReplayManager* replay = ReplayManager::GetInstance();
  std::istringstream lines(replay ? replay->Record() : std::string());
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find(',');
    const size_t second = line.find(',', first + 1);
    if (first == line.npos || second == line.npos) continue;
    if (line.substr(first + 1, second - first - 1) == "6") ids.push_back(std::stoi(line.substr(second + 1)));
  }
  return ids;
}

/// Level 1 from a first launch, with its barrel on the road and the walkers coming.
class PropsGameTest : public ::testing::Test {
 protected:
  PropsGameTest() : run_(FreshFolder()) {
    EXPECT_TRUE(run_.RunUntil([this] { return (barrel_ = Registered()) != nullptr; }, 1200));
  }
  ~PropsGameTest() override { EXPECT_EQ(Log::FaultCount(), 0); }

  OilBarrel* Registered() {
    PropManager* props = PropManager::GetInstance();
    OilBarrel* barrel = run_.GetEngine().FindComponent<OilBarrel>();
    return props && barrel && props->FindPropByID(barrel->ID()) == barrel ? barrel : nullptr;
  }
  std::vector<EnemyBase*> EnemiesNear(Vec3 at, float range) {
    EnemyManager* enemies = EnemyManager::GetInstance();
    return enemies ? enemies->FindEnemys(at, range) : std::vector<EnemyBase*>{};
  }
  /// Waits until a living walker stands within the barrel's blast.
  EnemyBase* WalkerInBlast() {
    EnemyBase* found = nullptr;
    EXPECT_TRUE(run_.RunUntil(
        [&] {
          for (EnemyBase* enemy : EnemiesNear(barrel_->GetNode().Position(), barrel_->_attRange * 0.8f))
            if (!enemy->IsDeath()) found = enemy;
          return found != nullptr;
        },
        3000));
    return found;
  }
  /// The crate wall of the second stage, in front of the pickup.
  SimpleObs* PlaceCrates() {
    Node* wall = Resources::Load<Template>("Prop/SimpleObs")->Instantiate();
    wall->SetPosition({-3.2f, -6.3f, 0});
    return wall->GetComponentInChildren<SimpleObs>();
  }
  Vec2 ScreenPoint(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
  void Tap(Vec3 world) {
    run_.GetInput().Push(InputEvent::Press(ScreenPoint(world)));
    run_.Frames(2);
    run_.GetInput().Push(InputEvent::Release(ScreenPoint(world)));
    run_.Frames(2);
  }

  support::GameRun run_;
  OilBarrel* barrel_ = nullptr;
};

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

/// The obstacle HP fractions recorded for a barricade, in order.
std::vector<float> ObstacleRecords(int id) {
  std::vector<float> fractions;
  std::istringstream lines(ReplayManager::GetInstance()->Record());
  const std::string tag = ",9," + std::to_string(id) + ",";
  for (std::string line; std::getline(lines, line);)
    if (const size_t at = line.find(tag); at != line.npos)
      fractions.push_back(std::stof(line.substr(at + tag.size())));
  return fractions;
}

// Blows through the crate wall's strike marker wear it down: its bar shrinks and turns at a quarter,
// each blow is recorded, and the fourth breaks it once. A barrel wall that breaks blows up the
// zombies around it. Shots and blasts do not hurt a barricade.
TEST_F(PropsGameTest, BlowsBreakTheBarricadeOnce) {
  SimpleObs* crates = PlaceCrates();
  ASSERT_NE(crates, nullptr);
  EXPECT_EQ(ObsManager::GetInstance()->FindobsByID(crates->ObsID), crates);
  crates->SetHP(100);
  Node* marker = run_.GetEngine().CreateNode("CratesAttack", &crates->GetNode());
  marker->AddComponent<CircleCollider>();
  auto* strike = marker->AddComponent<EnemyAttackPoint>();
  strike->PropOwner = Ref<PropBase>(crates);

  crates->GetHit(0, DamageType::buttle);
  crates->GetHit(0, DamageType::boom);
  EXPECT_FLOAT_EQ(crates->_currHp, 100);
  const struct {
    float fill;
    bool healthy;
    int step;
  } expected[] = {{0.7f, true, 0}, {0.4f, true, 1}, {0.1f, false, 1}};
  for (const auto& blow : expected) {
    strike->GetHit(30);
    EXPECT_NEAR(crates->Slider->LocalScale().x, blow.fill, 1e-5f);
    EXPECT_EQ(crates->ColorSlider->GetColor(),
              Tools::HexToColor(blow.healthy ? DataManager::HEALTH_HPBAR_COLOR
                                             : DataManager::UNHEALTH_HPBAR_COLOR));
    EXPECT_EQ(crates->step, blow.step);
  }
  const std::vector<float> records = ObstacleRecords(crates->ObsID);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_NEAR(records[0], 0.7f, 1e-4f);
  EXPECT_NEAR(records[2], 0.1f, 1e-4f);

  crates->GetHit(EnemyPart::BODY, 30, DamageType::buttle);
  EXPECT_TRUE(crates->IsDeath());
  EXPECT_FALSE(crates->Slider->Parent()->ActiveInHierarchy());
  crates->GetHit(EnemyPart::BODY, 30, DamageType::buttle);
  EXPECT_EQ(ObstacleRecords(crates->ObsID).size(), 4u);

  const auto prefab = Resources::Load<Template>("Prop/Barricades/BarrelWall");
  EnemyBase* walker = WalkerInBlast();
  ASSERT_NE(walker, nullptr);
  Node* wall = prefab->Instantiate();
  wall->SetPosition(walker->Position());
  auto* barrels = wall->GetComponentInChildren<SimpleObs>();
  barrels->SetHP(10);
  barrels->GetHit(EnemyPart::BODY, 30, DamageType::buttle);
  EXPECT_TRUE(walker->IsDeath());
}

// A protected barricade keeps its share of health; a replayed fraction is applied as it stands.
TEST_F(PropsGameTest, AProtectedBarricadeBarelyMoves) {
  SimpleObs* crates = PlaceCrates();
  ASSERT_NE(crates, nullptr);
  crates->SetHP(100);
  crates->GetHit(EnemyPart::BODY, 50, DamageType::buttle);
  crates->InvincibleProp();
  crates->GetHit(EnemyPart::BODY, 30, DamageType::buttle);
  EXPECT_NEAR(crates->Slider->LocalScale().x, 0.5f, 1e-4f);
  crates->SetHpByReplay(0);
  EXPECT_TRUE(crates->IsDeath());
  EXPECT_FALSE(crates->Slider->Parent()->ActiveInHierarchy());
}

// A rock that answers taps ignores a shot; let go by a tap, it rolls off its scaffold and crushes the
// walker it meets, once, and no registry search finds it any more.
TEST_F(PropsGameTest, ATappedRockRollsIntoAWalker) {
  auto* rock = run_.GetEngine().FindComponent<FallRock>();
  ASSERT_NE(rock, nullptr);
  rock->GetHit(0, DamageType::buttle);
  EXPECT_FALSE(rock->HasActive());
  EnemyBase* walker = nullptr;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        for (EnemyBase* enemy : EnemiesNear(rock->GetNode().Position() + Vec3(4, 0, 0), 1.5f)) walker = enemy;
        return walker != nullptr;
      },
      3000));
  Tap(rock->GetNode().Position() + Vec3(0, 5.9f, 0));
  ASSERT_TRUE(rock->HasActive());
  EXPECT_EQ(PropManager::GetInstance()->FindPropByID(rock->ID()), nullptr);
  for (PropBase* near : PropManager::GetInstance()->FindProps(rock->GetNode().Position(), 50, nullptr))
    EXPECT_NE(near, rock);
  ASSERT_TRUE(run_.RunUntil([&] { return walker->IsDeath(); }, 400));
  EXPECT_EQ(rock->_hitedEnemys.size(), 1u);
  EXPECT_EQ(Activations(rock->ID()), 1);
}

// Three shots of any kind break the sign; its pieces fall on the walker under it and hurt it once
// between them.
TEST_F(PropsGameTest, ThreeShotsDropTheSignOnAWalker) {
  auto* sign = run_.GetEngine().FindComponent<FallSign>();
  ASSERT_NE(sign, nullptr);
  EnemyBase* walker = nullptr;
  const Vec3 under = sign->GetNode().Position() + Vec3(1.1f, 0, 0);
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        for (EnemyBase* enemy : EnemiesNear(under + Vec3(1.0f, 0, 0), 0.4f)) walker = enemy;
        return walker != nullptr;
      },
      3000));
  sign->GetHit(0, DamageType::buttle);
  sign->GetHit(0, DamageType::boom);
  EXPECT_EQ(Activations(sign->ID()), 0);
  sign->GetHit(0, DamageType::buttle);
  EXPECT_EQ(Activations(sign->ID()), 1);
  ASSERT_TRUE(run_.RunUntil([&] { return !sign->_hitedEnemys.empty(); }, 120));
  run_.Frames(120);
  EXPECT_EQ(sign->_hitedEnemys.size(), 1u);
  EXPECT_LT(walker->HP(), 30);
}

// The swinging ball crushes the walker that passes under it. Blasts do not let it go; one shot does,
// and the free ball flies off with the swing's speed. Switched off it is darkened and back on it has
// its own colours again, also after being switched off twice.
TEST_F(PropsGameTest, TheWreckingBallCrushesAndAShotLetsItGo) {
  const auto prefab = Resources::Load<Template>("Prop/Ball");
  Node* crane = prefab->Instantiate(&PropManager::GetInstance()->GetNode());
  crane->SetPosition({0.5f, 0, 0});
  auto* ball = crane->GetComponent<WreckingBallSwings>();
  ASSERT_NE(ball, nullptr);
  ASSERT_TRUE(run_.RunUntil([&] { return !ball->_hitedEnemys.empty(); }, 4000));
  EXPECT_TRUE(ball->_hitedEnemys.front()->IsDeath());

  std::vector<SpriteRenderer*> sprites;
  ball->GetNode().GetComponentsInChildren(sprites);
  ASSERT_FALSE(sprites.empty());
  const Color before = sprites.front()->GetColor();
  ball->UnenableProp();
  ball->UnenableProp();
  EXPECT_FLOAT_EQ(sprites.front()->GetColor().g, before.g * 0.5f);
  ball->EnableProp();
  EXPECT_EQ(sprites.front()->GetColor(), before);

  ball->GetHit(0, DamageType::boom);
  ball->GetHit(0, DamageType::Burn);
  run_.Frames(200);
  EXPECT_FALSE(ball->HasActive());
  ball->GetHit(0, DamageType::buttle);
  ball->Active();
  ASSERT_TRUE(run_.RunUntil([&] { return ball->HasActive(); }, 400));
  EXPECT_TRUE(ball->copyBall->ActiveInHierarchy());
  EXPECT_FALSE(ball->Ball->ActiveInHierarchy());
  EXPECT_GT(glm::length(ball->copyBall->GetComponent<Rigidbody>()->Velocity()), 1);
  EXPECT_EQ(Activations(ball->ID()), 1);
}

// A shot on the second rope cuts both and drops the casks on the walker below their landing point;
// a later shot, or a rope name without a number, drops nothing more.
TEST_F(PropsGameTest, AShotRopeDropsTheCasks) {
  auto* cask = run_.GetEngine().FindComponent<Cask>();
  ASSERT_NE(cask, nullptr);
  Node* rope = cask->Ropes[1].Get();
  ASSERT_EQ(rope->Name(), "1Rope");
  EXPECT_EQ(Rope::NumberOf("Rope"), std::nullopt);
  EXPECT_EQ(Rope::NumberOf("x2Rope"), std::nullopt);
  EnemyBase* walker = nullptr;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        for (EnemyBase* enemy : EnemiesNear(cask->FlowPoint->Position(), 0.8f)) walker = enemy;
        return walker != nullptr;
      },
      3000));
  const std::optional<int> number = Rope::NumberOf(rope->Name());
  ASSERT_EQ(number, 1);
  rope->GetComponent<Rope>()->Owner->GetHit(*number, DamageType::buttle);
  EXPECT_FALSE(cask->Ropes[0]->ActiveSelf());
  EXPECT_FALSE(rope->ActiveSelf());
  ASSERT_TRUE(run_.RunUntil([&] { return !cask->Barrels->ActiveSelf(); }, 300));
  EXPECT_TRUE(walker->IsDeath());
  cask->GetHit(7, DamageType::buttle);
  EXPECT_EQ(Activations(cask->ID()), 1);
}

// A charge laid against a plank blows it apart a few seconds after it wakes, throwing wood about.
TEST_F(PropsGameTest, AChargeBlowsThePlankApart) {
  PropManager* props = PropManager::GetInstance();
  auto* plank = dynamic_cast<Plank*>(props->CreateProp(PropType::PLANK, {20, -6.3f, 0}, nullptr, false));
  auto* charge =
      dynamic_cast<Dynamite*>(props->CreateProp(PropType::Dynamite, {19.5f, -6.3f, 0}, nullptr, false));
  ASSERT_TRUE(plank && charge);
  charge->PropActOn = Ref<PropBase>(plank);
  run_.Frames(150);
  EXPECT_FALSE(plank->HasActive());
  ASSERT_TRUE(run_.RunUntil([&] { return plank->HasActive(); }, 200));
  EXPECT_EQ(Activations(charge->ID()), 1);
  EXPECT_EQ(Activations(plank->ID()), 1);
  plank->Active();
  EXPECT_EQ(Activations(plank->ID()), 1);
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

}  // namespace
}  // namespace holdout
