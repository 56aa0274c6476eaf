#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "physics/circle_collider.h"
#include "physics/rigidbody.h"
#include "world/enemy_attack_point.h"
#include "world/fall_hazards.h"
#include "world/props_run.h"
#include "world/timed_props.h"
#include "world/wrecking_ball_swings.h"

namespace holdout::test {
namespace {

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

}  // namespace
}  // namespace holdout::test
