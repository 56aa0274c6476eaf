// The enemy shooters' round in the shipped game: it flies through props and strikes a barricade at its
// shooter's rate.
#include <gtest/gtest.h>

#include "player/enemy_ak47_bullet.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "world/oil_barrel.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"
#include "world/simple_obs.h"
#include "world/world_level.h"

namespace holdout::test {
namespace {

// The road of level 1 with a crate wall in front of the pickup, placed by placement 0, and a drum up
// the road placed by placement 1, in the line of fire.
constexpr const char* kStage = R"({
  "extends": "Level/1",
  "children": {
    "CratePlace": {"position": [-2.2, -6.3],
                   "PropPointer": {"ID": 0, "Type": "SimpleObs", "HasProp": true, "NeedSetAtThere": true, "HP": 12},
                   "children": {"Crates1": {"extends": "Prop/SimpleObs", "position": [-1, 0]}}},
    "DrumPlace": {"position": [4, -6.3], "PropPointer": {"ID": 1, "Type": "OILBARREL"}}
  }
})";

// A heavy soldier's round passes the drum, which stays whole, and takes half as much again off the
// crate wall as its damage.
TEST_F(WorldLevel, AnEnemyRoundFliesThroughADrumAndStrikesABarricadeAtItsRate) {
  Open(kStage, R"(
    Waves { Items { type: 48 routeIndex: 1 timeToNext: 60 } }
    PropActive: true PropActive: true)",
       1);
  auto& crates = *dynamic_cast<SimpleObs*>(PropManager::Instance()->GetPropPoint(0)->GetProp());
  auto* drum = dynamic_cast<OilBarrel*>(PropManager::Instance()->GetPropPoint(1)->GetProp());
  ASSERT_NE(drum, nullptr);
  const float drumHp = drum->_currHp;

  Node* node = Resources::Load<Template>("Enemy/Throwen/SoldierBullet")
                   ->Instantiate({8, -5.3f, 0}, glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
  auto* round = node->GetComponent<EnemyAk47Bullet>();
  round->Init(40, 2, BulletType::MG42, 0, -1);
  round->ObsKillerRate(1.5f);
  const Ref<Node> flying = node;
  ASSERT_TRUE(RunUntil([&] { return !flying; }, 60)) << "it ends on the crate wall";
  EXPECT_FLOAT_EQ(crates._currHp, 12 - 3);
  EXPECT_FLOAT_EQ(drum->_currHp, drumHp);
  EXPECT_FALSE(drum->HasActive()) << "the drum is flown through";
}

}  // namespace
}  // namespace holdout::test
