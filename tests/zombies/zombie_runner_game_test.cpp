// The runner kinds in the shipped game: level 1 of a first launch, its own waves stopped, and each kind
// spawned from the shipped enemy table onto the level's start marker, to run at the idle gunner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/all_level_data.h"
#include "data/game_data_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "physics/collider.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"
#include "zombies/ragdoll.h"
#include "zombies/zombie_runner.h"

namespace holdout {
namespace {

/// The kinds, one a wave, each wave waiting for the last; whether each walks to the gunner.
struct Kind {
  EnemyType type;
  bool walks;
};
constexpr Kind kKinds[] = {
    {EnemyType::RUNNER_MAN_ZOMBIE, true},   {EnemyType::RUNNER_WOMAN_ZOMBIE, true},
    {EnemyType::ZOMBIE_MAN_RUNNER_B, true}, {EnemyType::ZOMBIE_WOMAN_RUNNER, true},
    {EnemyType::IRRITABILITY_ZOMBIE, true}, {EnemyType::IRRITABILITY_ZOMBIE_LOW, true},
    {EnemyType::ZOMBIE_NAZI_RAGER, true},   {EnemyType::ZOMBIE_LOW_NAZI_RAGER, true},
    {EnemyType::ZOMBIE_MAN_TRISHCAN, true}, {EnemyType::STAND_ONLY_NROMAL_ZOMBIE, false}};

/// The shipped enemy table and a level of stage 1 that sends the kinds one by one.
std::string Levels() {
  std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
  std::stringstream text;
  text << table.rdbuf();
  text << "Levels { SceneID: \"1\" Survivors { routeIndex: 1 type: 1 }\n";
  for (const Kind& kind : kKinds)
    text << "Waves { needWait: true Items { type: " << static_cast<int>(kind.type)
         << " routeIndex: 1 timeToNext: 1 } }\n";
  text << "TimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: " << std::size(kKinds) << " }\n";
  return text.str();
}

class RunnerGame : public ::testing::Test {
 protected:
  RunnerGame() : data_(Name() + "_data") {
    data_.Levels(Levels());
    EXPECT_TRUE(data_.Build());
    run_.emplace(support::FreshFolder(Name() + "_user"), data_.Root());
    EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 1500));
    // The level's set-up does not yet hand the gunner's strike marker to him; here it does.
    Node* marker = RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 1);
    EnemyAttackPoint* strike = marker ? marker->GetComponent<EnemyAttackPoint>() : nullptr;
    if (strike && !strike->SurvivorOwner) strike->SurvivorOwner = &Gunner();
  }
  ~RunnerGame() override {
    EXPECT_EQ(Log::FaultCount(), 0) << (run_->Errors().empty() ? "" : run_->Errors()[0]);
  }

  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
  static SurvivorBase& Gunner() { return *SurvivorMananger::Instance()->GetSurvivorByIndex(0); }
  /// The next enemy of the level, once it has come.
  ZombieRunner* Next() {
    if (!run_->RunUntil([&] { return Enemies().EnemyCount() > 0; }, 600)) return nullptr;
    return dynamic_cast<ZombieRunner*>(Enemies().GetEnemyByIndex(0));
  }

  support::DataFolder data_;
  std::optional<support::GameRun> run_;
};

// Every runner kind of the level reaches the idle gunner and hurts him (the stander stands), a shot
// kills it, its death counts once, it goes loose as a ragdoll, and the last death wins the level.
TEST_F(RunnerGame, EveryKindReachesTheGunnerAndDiesOnceAndTheLevelIsWon) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(std::string(NameOf(kind.type)));
    ZombieRunner* zombie = Next();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(static_cast<int>(zombie->_type), static_cast<int>(kind.type));
    Gunner()._hp = Gunner()._maxHP;
    const float startX = zombie->Position().x;
    const float full = Gunner()._hp;
    const bool hurt = run_->RunUntil([&] { return Gunner()._hp < full; }, 60 * 60);
    EXPECT_EQ(hurt, kind.walks) << "stopped at x " << zombie->Position().x;
    if (!kind.walks) EXPECT_NEAR(zombie->Position().x, startX, 0.1f) << "a stander stays until shot";
    EXPECT_NEAR(zombie->Position().y, -6.3f, 0.3f) << "its feet on the road";

    const int deaths = Enemies().TotalDeathEnemyCount;
    const Vec3 head = zombie->HeadCollider->GetNode().Position();
    EXPECT_EQ(zombie->GetHit(EnemyPart::HEAD, 10000, head, {-1, 0, 0}, 1, DamageType::buttle), 1);
    run_->Frames(1);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1);
    const Ref<Node> loose = zombie->Ragdoll;
    ASSERT_TRUE(run_->RunUntil([&] { return loose && loose->ActiveSelf(); }, 300)) << "goes loose";
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1) << "counted once";
  }
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 300));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
}

}  // namespace
}  // namespace holdout
