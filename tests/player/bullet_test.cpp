// How bullets settle what they meet: part names, head-only and budgeted penetration, the push of the
// shotgun's pellets, and the enemy shooters' bullet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/box_collider.h"
#include "player/bullet_base.h"
#include "player/enemy_ak47_bullet.h"
#include "player/penetrating_bullet.h"
#include "resources/template.h"
#include "scene/log.h"
#include "support/gunner_stage.h"
#include "world/survivor_hit_listener.h"

namespace holdout {
namespace {

using support::CountingEnemy;
using support::GunnerStage;

TEST(BulletParts, NamesGivePartsByTheFirstMatchingRule) {
  const struct {
    const char* name;
    int part;
  } cases[] = {
      {"LeftForearm", 1}, {"RightFoot", 4}, {"FrontShin", 4},        {"BackToe", 2}, {"Torso", 3},
      {"HeadShield", 5},  {"ArmFront", 6},  {"LegBack", 2},          {"Balloon", 8}, {"Rope", 7},
      {"Body", 3},        {"ElFront", 255}, {"SperryBallTurret", 3}, {"Pelvis", 3},  {"RightShoulder", 6}};
  for (const auto& c : cases) EXPECT_EQ(PartNumberOfName(c.name), c.part) << c.name;
  EXPECT_EQ(PartNumberOfName("SperryBallTurret", false), 255)
      << "the penetrating bullets lack the turret row";
}

/// Bullets fired by hand from the gunner's own templates along +x.
class BulletRange : public ::testing::Test {
 protected:
  BulletBase* Fire(const char* path, const Vec2& from, float damage = 10, BulletType type = BulletType::MG42,
                   float range = -1) {
    Node* node = Resources::Load<Template>(path)->Instantiate({from, 0}, Quat(1, 0, 0, 0));
    auto* bullet = node->GetComponent<BulletBase>();
    bullet->Init(60, damage, type, 2, range);
    return bullet;
  }
  /// Enemies standing in a row, their heads on the line y = 3.4.
  std::vector<CountingEnemy*> Row(int count, float startX, float hp = 1) {
    std::vector<CountingEnemy*> row;
    row.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
      row.push_back(stage.Target({startX + 1.5f * static_cast<float>(i), 0}, hp));
    return row;
  }
  static int HitCount(const std::vector<CountingEnemy*>& row) {
    int hit = 0;
    for (const CountingEnemy* enemy : row) hit += enemy->parts.empty() ? 0 : 1;
    return hit;
  }

  GunnerStage stage;
};

TEST_F(BulletRange, ARifleBulletKillsThroughThirteenHeadsAndEndsAtTheFourteenth) {
  const std::vector<CountingEnemy*> row = Row(16, 0);
  Fire("Characters/Gunner/RifleBullet", {-3, 3.4f});
  stage.Frames(60);
  EXPECT_EQ(HitCount(row), 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(row[i]->parts, std::vector<EnemyPart>{EnemyPart::HEAD}) << i;
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(BulletRange, ABodyIsHitThreeTimesAFrameUntilTheBudgetEnds) {
  // At a unit a frame the bullet meets a body one unit wide in two frames, three tests in each, at two
  // of the budget a test.
  const struct {
    const char* bullet;
    int budget;
    size_t first, second;
  } cases[] = {{"Characters/Gunner/Pellet", 9, 5, 0},         // a pellet's: ends at the fifth test
               {"Characters/Gunner/RifleBullet", 14, 6, 1}};  // 12 spent, then the last 2 on the next
  for (const auto& c : cases) {
    CountingEnemy* first = stage.Target({0, 0});
    CountingEnemy* second = stage.Target({3, 0});
    CountingEnemy* third = stage.Target({6, 0});
    static_cast<K98Bullet*>(Fire(c.bullet, {-3, 2.1f}))->SetPenetrateCount(c.budget);
    stage.Frames(30);
    EXPECT_EQ(first->parts.size(), c.first) << c.bullet;
    EXPECT_EQ(second->parts.size(), c.second) << c.bullet;
    EXPECT_TRUE(third->parts.empty()) << c.bullet;
    for (CountingEnemy* enemy : {first, second, third}) Destroy(&enemy->GetNode());
    stage.Frames(1);
  }
}

TEST_F(BulletRange, AMauserBulletPassesHeadsOnlyAndEndsAtABody) {
  const std::vector<CountingEnemy*> heads = Row(2, 0);
  CountingEnemy* low = stage.Target({3, 1.3f});  // its body on the line
  CountingEnemy* behind = stage.Target({5, 0});
  Fire("Characters/Gunner/MauserBullet", {-3, 3.4f});
  stage.Frames(60);
  EXPECT_EQ(HitCount(heads), 2);
  EXPECT_EQ(low->parts, std::vector<EnemyPart>{EnemyPart::BODY});
  EXPECT_TRUE(behind->parts.empty());
}

TEST_F(BulletRange, APelletPushesHarderNearTheMuzzle) {
  const struct {
    float flown;
    float power;
    DamageType kind;
  } cases[] = {{3, 0.4f, DamageType::physicsBullet},
               {10, 0.4f * (1 - 0.3f * 5 / 7), DamageType::physicsBullet},
               {13, 0.28f, DamageType::buttle}};
  for (const auto& c : cases) {
    CountingEnemy* enemy = stage.Target({0, 0});  // its body's near edge at x = -0.5
    auto* pellet = static_cast<K98Bullet*>(
        Fire("Characters/Gunner/Pellet", {-0.6f - c.flown, 2.1f}, 10, BulletType::Spas, 50));
    pellet->SetPhysicsInfo(0.4f, 5, 12);
    pellet->GetNode().SetPosition({-0.6f, 2.1f, 0});  // as if it had flown that far
    stage.Frames(2);
    ASSERT_FALSE(enemy->powers.empty()) << c.flown;
    EXPECT_NEAR(enemy->powers[0], c.power, 1e-4f) << c.flown;
    EXPECT_EQ(enemy->kinds[0], c.kind) << c.flown;
    Destroy(&enemy->GetNode());
    if (pellet) Destroy(&pellet->GetNode());
    stage.Frames(1);
  }
}

TEST_F(BulletRange, AHeadTakesTheHeadShotRateUnlessThePlainBulletMeetsAProtectedHead) {
  const struct {
    const char* bullet;
    bool headProduct;
    float damage;  // 10 at a head-shot rate of 2
  } cases[] = {{"Characters/Gunner/Bullet", false, 20},
               {"Characters/Gunner/Bullet", true, 10},
               {"Characters/Gunner/RifleBullet", true, 20}};
  for (const auto& c : cases) {
    CountingEnemy* enemy = stage.Target({0, 0});
    enemy->HeadProduct = c.headProduct;
    Fire(c.bullet, {-3, 3.4f});
    stage.Frames(10);
    ASSERT_EQ(enemy->damages.size(), 1u) << c.bullet;
    EXPECT_FLOAT_EQ(enemy->damages[0], c.damage) << c.bullet << (c.headProduct ? " protected" : "");
    Destroy(&enemy->GetNode());
    stage.Frames(1);
  }
}

TEST_F(BulletRange, AWallAtTheWorldOriginStopsABullet) {
  Node* wall = Engine::Get().CreateNode("Wall");
  wall->SetLayer(12);
  wall->SetPosition({0.1f, 0, 0});  // a thin wall whose face the line y = 0 meets at the origin
  wall->AddComponent<BoxCollider>()->SetSize({0.2f, 4});
  CountingEnemy* behind = stage.Target({1, -2.1f});  // its body on the line, just behind the wall
  const Ref<BulletBase> bullet = Fire("Characters/Gunner/Bullet", {-3, 0});
  stage.Frames(5);
  EXPECT_TRUE(behind->parts.empty()) << "the bullet flew on through a contact at (0, 0)";
  EXPECT_FALSE(bullet) << "it ends at the wall";
}

TEST_F(BulletRange, AnEnemyBulletFliesThroughPropsAndEndsOnTheGunnersHitBox) {
  Node* crate = Engine::Get().CreateNode("Crate");
  crate->SetLayer(14);
  crate->SetPosition({-6, -6.5f, 0});
  crate->AddComponent<BoxCollider>()->SetSize({1, 1});
  const float hp = stage.gunner->HP();
  // An enemy shooter's bullet flying left at the gunner's chest.
  Node* node = Engine::Get().CreateNode("EnemyBullet");
  node->SetPosition({0, -6.5f, 0});
  node->SetRotation(RotationZ(180));
  node->AddComponent<EnemyAk47Bullet>()->Init(60, 3, BulletType::MG42, 1, -1);
  stage.Frames(40);
  EXPECT_FLOAT_EQ(stage.gunner->HP(), hp - 3);
}

}  // namespace
}  // namespace holdout
