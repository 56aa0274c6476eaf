// The shipped game's first level: its walkers come in along the road, climb to the gunner and strike
// him; one shot down dies once and is counted once.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/enemy_manager.h"
#include "enemies/normal_zombie2.h"
#include "enemies/route_walker_states.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

TEST(FirstLevelWalkers, ComeToTheGunnerStrikeHimAndDieOnceWhenShot) {
  support::GameRun run(support::FreshFolder("walkers_user"));
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 3000));
  SurvivorBase* gunner = SurvivorMananger::Instance()->GetSurvivorByIndex(0);
  ASSERT_TRUE(gunner);
  // The gunner's own set-up stands him on his start marker.
  Node* start = RoutePointManager::Instance()->GetPoint(RoutePointType::SurvivorStartPoint, 1);
  ASSERT_TRUE(start);
  gunner->GetNode().SetPosition(start->Position());
  const float full = gunner->HP();

  EnemyManager& enemies = *EnemyManager::Instance();
  ASSERT_TRUE(run.RunUntil([&] { return enemies.EnemyCount() > 0; }, 60 * 10));
  auto* first = dynamic_cast<NormalZombie2*>(enemies.GetEnemyByIndex(0));
  ASSERT_TRUE(first) << "the first level's walker is the common walker";

  ASSERT_TRUE(run.RunUntil([&] { return gunner->HP() < full; }, 60 * 90)) << "a walker strikes him";
  ASSERT_TRUE(first->fsm.CurrentState());
  EXPECT_EQ(first->fsm.CurrentState()->ID(), StateID::Z_Attack);
  EXPECT_LE(glm::distance(first->Position(), gunner->GetNode().Position()), first->MaxAttackRange);

  Vec2 low, high;
  first->_headCollider->GetComponent<Collider>()->Bounds(low, high);
  const Vec3 head((low + high) / 2.0f, 0);
  const int counted = enemies.TotalDeathEnemyCount;
  EXPECT_EQ(first->GetHit(EnemyPart::HEAD, 1000, head, {-1, 0, 0}, 1, DamageType::buttle), 1);
  EXPECT_EQ(first->GetHit(EnemyPart::HEAD, 1000, head, {-1, 0, 0}, 1, DamageType::buttle), -1);
  run.Frames(60);
  EXPECT_EQ(enemies.TotalDeathEnemyCount, counted + 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
