#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "world/enemy_attack_point.h"
#include "world/oil_barrel.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"
#include "world/route_point_manager.h"
#include "world/simple_obs.h"
#include "world/survivor_hit_listener.h"
#include "world/world_level.h"

namespace holdout::test {
namespace {

// The road of level 1 with a crate wall in front of the pickup, placed with its strike marker by
// placement 0, and a drum up the road placed by placement 1.
constexpr const char* kBarricadeStage = R"({
  "extends": "Level/1",
  "children": {
    "EnemyRoutePoints": {"children": {
      "CratePlace": {"position": [-2.2, -6.3], "CircleCollider": {"radius": 0.6, "isTrigger": true},
                     "EnemyAttackPoint": {"RoutePointID": 2, "Type": "SIMPLEOBS", "PropOwner": "Crates1/Obs",
                                          "WeightPoint": "Weight", "CarPoint": "Car"},
                     "PropPointer": {"ID": 0, "Type": "SimpleObs", "HasProp": true, "NeedSetAtThere": true, "HP": 12},
                     "children": {"Crates1": {"extends": "Prop/SimpleObs", "position": [-1, 0]},
                                  "Weight": {"position": [-1, 1.5]}, "Car": {"position": [-1, 0]}}}
    }},
    "DrumPlace": {"position": [4, -6.3], "PropPointer": {"ID": 1, "Type": "OILBARREL"}}
  }
})";

SimpleObs& Crates() { return *dynamic_cast<SimpleObs*>(PropManager::Instance()->GetPropPoint(0)->GetProp()); }
bool MarkerListed(const EnemyAttackPoint* marker) {
  for (const RoutePointBase* listed :
       RoutePointManager::Instance()->GetAllPoint(RoutePointType::EnemyAttackPoint))
    if (listed == marker) return true;
  return false;
}

// Runners that come up to the crate wall strike it by their own attack until it breaks; its strike
// marker then leaves the registry and they walk on through the gap to the pickup.
TEST_F(WorldLevel, ZombiesBreakTheBarricadeAndWalkOn) {
  Open(kBarricadeStage, R"(
    Waves { Items { type: 10 routeIndex: 1 timeToNext: 0.5 } Items { type: 10 routeIndex: 1 timeToNext: 0.5 } }
    PropActive: true PropActive: false)",
       2);
  SimpleObs& crates = Crates();
  const auto* marker = Stage("CratePlace")->GetComponent<EnemyAttackPoint>();
  ASSERT_TRUE(MarkerListed(marker));
  EXPECT_FLOAT_EQ(crates._hp, 12) << "its hit points come from its placement";
  EXPECT_FALSE(Stage("DrumPlace")->ActiveSelf()) << "a placement switched off places nothing";
  ASSERT_TRUE(RunUntil([&] { return crates._currHp < 12; }, 1500)) << "the first runner strikes it";
  for (EnemyBase* runner : Living()) EXPECT_GT(runner->GetNode().Position().x, crates.GetNode().Position().x);
  ASSERT_TRUE(RunUntil([&] { return crates.IsDeath(); }, 1500));
  Frames(1);
  EXPECT_FALSE(MarkerListed(marker));
  EXPECT_FALSE(crates.Slider->Parent()->ActiveSelf()) << "its bar goes with it";
  ASSERT_TRUE(RunUntil(
      [&] {
        for (EnemyBase* runner : Living())
          if (runner->GetNode().Position().x < crates.GetNode().Position().x - 1.5f) return true;
        return false;
      },
      900))
      << "a runner walks on past the broken wall";
}

// Level events switch the drum off in the lead-in, so that it is darkened and no shot can reach it,
// then on again after the second spawn with its own colours; and protect the crate wall after the
// first, so that the runners' blows barely move its bar.
TEST_F(WorldLevel, LevelEventsLockUnlockAndProtectProps) {
  Open(kBarricadeStage, R"(
    Waves { Items { type: 10 routeIndex: 1 timeToNext: 3 } Items { type: 10 routeIndex: 1 timeToNext: 3 } }
    LevelEvent: "3_4_1_0_0_0"
    LevelEvent: "3_6_0_0_-1_0"
    LevelEvent: "3_5_1_0_-2_0.5"
    PropActive: true PropActive: true)",
       2);
  auto* drum = dynamic_cast<OilBarrel*>(PropManager::Instance()->GetPropPoint(1)->GetProp());
  ASSERT_NE(drum, nullptr);
  std::vector<SpriteRenderer*> sprites;
  drum->GetNode().GetComponentsInChildren(sprites, true);
  ASSERT_GT(sprites.size(), 1u);
  SpriteRenderer* body = sprites[1];
  Frames(2);
  EXPECT_FALSE(drum->GetNode().GetComponent<Collider>()->Enabled()) << "locked in the lead-in";
  const Color dark = body->GetColor();

  ASSERT_TRUE(RunUntil([&] { return Enemies().LevelTotalEnemyCount >= 1; }, 600));
  Frames(1);
  SimpleObs& crates = Crates();
  EXPECT_FLOAT_EQ(crates._hp, 12 * 10000.0f) << "protected after the first spawn";

  ASSERT_TRUE(RunUntil([&] { return Enemies().LevelTotalEnemyCount >= 2; }, 600));
  EXPECT_FALSE(drum->GetNode().GetComponent<Collider>()->Enabled()) << "until the event's delay is over";
  Frames(40);
  EXPECT_TRUE(drum->GetNode().GetComponent<Collider>()->Enabled());
  const Color own = body->GetColor();
  EXPECT_FLOAT_EQ(dark.r * 2, own.r);
  EXPECT_FLOAT_EQ(dark.a, own.a);
  drum->GetHit(0, DamageType::boom);
  EXPECT_TRUE(drum->HasActive()) << "once unlocked it goes off";

  ASSERT_TRUE(RunUntil([&] { return crates._currHp < crates._hp; }, 1500));
  Frames(300);
  EXPECT_GT(crates._currHp / crates._hp, 0.999f);
  EXPECT_FALSE(crates.IsDeath());
}

// The crate wall of the stage above as a barricade that animates: broken, it fades out instead of
// bursting into boards.
constexpr const char* kFadingStage = R"({
  "extends": "Level/1",
  "children": {
    "EnemyRoutePoints": {"children": {
      "CratePlace": {"position": [-2.2, -6.3],
                     "PropPointer": {"ID": 0, "Type": "SimpleObs", "HasProp": true, "NeedSetAtThere": true, "HP": 12},
                     "children": {"Crates1": {"extends": "Prop/SimpleObs", "position": [-1, 0], "children": {
                       "Obs": {"Animator": {}, "SimpleObs": {"NeedHideWhenDeath": false, "CurrObsType": "GarbageCanWall"}}}}}}
    }}
  }
})";

// A barricade with an animation that breaks keeps its look for four seconds, then fades steadily over
// about two, ending faint but above nothing; its boards stay where they were.
TEST_F(WorldLevel, ABrokenAnimatedBarricadeFadesOut) {
  Open(kFadingStage, R"(Waves { Items { type: 1 routeIndex: 1 timeToNext: 30 } } PropActive: true)", 1);
  SimpleObs& crates = Crates();
  ASSERT_NE(crates.animator.Get(), nullptr);
  std::vector<SpriteRenderer*> sprites;
  crates.GetNode().GetComponentsInChildren(sprites, false);
  ASSERT_EQ(sprites.size(), 3u);
  const auto alphas = [&] {
    std::vector<float> all;
    for (const SpriteRenderer* sprite : sprites) all.push_back(sprite->GetColor().a);
    return all;
  };
  crates.HitPoint->GetComponent<SurvivorHitListener>()->GetHit(20);
  ASSERT_TRUE(crates.IsDeath());
  EXPECT_FALSE(crates.HitPoint->GetComponent<Collider>()->Enabled());

  Frames(235);
  for (const float alpha : alphas()) EXPECT_FLOAT_EQ(alpha, 1) << "untouched for four seconds";
  Frames(65);  // a second into the fade
  for (const float alpha : alphas()) EXPECT_NEAR(alpha, 0.5f, 0.03f);
  Frames(60);
  const std::vector<float> faint = alphas();
  for (const float alpha : faint) {
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 0.03f);
  }
  Frames(60);
  EXPECT_EQ(alphas(), faint) << "the last alpha above nothing stays";
  for (const SpriteRenderer* sprite : sprites) EXPECT_TRUE(sprite->Enabled());
  EXPECT_FALSE(crates.BombPieces->ActiveSelf());
}

}  // namespace
}  // namespace holdout::test
