#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_data_manager.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/game_manager_states.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "graphics/camera.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

using support::DataFolder;
using support::FreshFolder;
using support::GameRun;

/// An enemy of the model alone that reports its death as it dies, so that a test can kill it when it
/// likes and the level sees it gone at once.
class DyingEnemy final : public EnemyBase {
 public:
  static void Describe(Schema<DyingEnemy>& schema) { schema.Inherit<EnemyBase>(); }
  void OnDeath() override { EnemyManager::Instance()->EnemyDeath(this, false); }
};

constexpr const char* kWalker = R"({"name": "NORMAL_WOMAN_ZOMBIE", "DyingEnemy": {}})";

// Lead-in 4 s; a wave of three that waits, a wave of two that the last, single item joins.
constexpr const char* kWaves = R"(
Enemys { type: 1 MaxHp: 30 }
Levels {
  SceneID: "1"
  Survivors { routeIndex: 1 type: 1 }
  Waves { needWait: true
          Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  Waves { Items { type: 1 timeToNext: 1 } Items { type: 1 timeToNext: 1 } }
  Waves { Items { type: 1 timeToNext: 1 } }
  TimeBeforeStart: 4
  TimeAfterEnd: 1.5
  LevelTotalEnemyCount: 6
})";

GameManager& Game() { return *GameManager::GetInstance(); }
EnemyManager& Enemies() { return *EnemyManager::Instance(); }

void KillAll() { Enemies().SendDamageToAllEnemy(1000, DamageType::buttle); }

/// A first launch of the game over a data folder of the test's own, up to the level's time line.
class LevelRun {
 public:
  LevelRun(const std::string& name, const std::string& levels,
           std::vector<std::pair<std::string, std::string>> resources = {}) {
    ComponentTypes::Register<DyingEnemy>("DyingEnemy");
    DataFolder data(name + "_data");
    data.Levels(levels).Resource("Enemy/NORMAL_WOMAN_ZOMBIE.json", kWalker);
    for (const auto& [path, text] : resources) data.Resource(path, text);
    built_ = data.Build();
    run_.emplace(FreshFolder(name + "_user"), data.Root());
  }
  bool Built() const { return built_; }
  GameRun& operator*() { return *run_; }
  GameRun* operator->() { return &*run_; }
  /// Runs until the state is reached, noting the game time of every spawn on the way.
  bool RunTo(StateID state, std::vector<float>* spawns = nullptr, int limit = 3000) {
    return run_->RunUntil(
        [&] {
          if (spawns && EnemyManager::Instance()) {
            const int spawned = EnemyManager::Instance()->LevelTotalEnemyCount;
            while (static_cast<int>(spawns->size()) < spawned) spawns->push_back(Game().GameTime());
          }
          return run_->State() == state;
        },
        limit);
  }
  bool RunToTime(float gameTime, std::vector<float>* spawns) {
    return run_->RunUntil(
        [&] {
          const int spawned = EnemyManager::Instance()->LevelTotalEnemyCount;
          while (static_cast<int>(spawns->size()) < spawned) spawns->push_back(Game().GameTime());
          return Game().GameTime() >= gameTime;
        },
        3000);
  }

 private:
  bool built_ = false;
  std::optional<GameRun> run_;
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 0.05f) << "spawn " << i + 1;
}

// Items come at their nominal times; a waiting wave holds the next one until the field is clear and
// then gives it one interval; a joining wave comes in the frame after; the last kill wins, with the
// slow motion, and the settlement opens after the level's time after the end.
TEST(LevelRun, WavesSpawnAtNominalTimesWaitingAndJoining) {
  LevelRun run("run_waves", kWaves);
  ASSERT_TRUE(run.Built());
  std::vector<float> spawns;
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming, &spawns));
  ASSERT_TRUE(run.RunToTime(10, &spawns));
  ExpectTimes(spawns, {4, 5, 6});
  EXPECT_EQ(Enemies().EnemyCount(), 3) << "the waiting wave holds the time line";
  KillAll();
  ASSERT_TRUE(run.RunToTime(14.5f, &spawns));
  ExpectTimes(spawns, {4, 5, 6, 11, 12, 13 + 1 / 60.0f});
  const GameManager::GamingState& gaming = *Game().gamingState;
  EXPECT_EQ(gaming.currWaveCount, 3);
  EXPECT_EQ(gaming.comboTotalEnemyCount, 3) << "the joining wave grows the group";

  run->Frames(60);
  EXPECT_EQ(run->State(), StateID::S_Gaming) << "the last wave waits for its enemies";
  KillAll();
  run->Frames(1);
  EXPECT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_TRUE(Game().isWin);
  EXPECT_TRUE(Game().isSlowing);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.685f);
  run->Frames(30);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
  EXPECT_FALSE(Game().userFaultBefore);
  ASSERT_TRUE(run.RunTo(StateID::S_Settlement, nullptr, 400));
  run->Frames(120);
  EXPECT_FALSE(Game().isSlowing);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "the settlement holds the game still";
  EXPECT_FLOAT_EQ(Game().SurvivorMinHP, 100);
  EXPECT_TRUE(run->Logged("you got Win!"));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The survivor's death loses the level: no slow motion, two seconds, then the settlement.
TEST(LevelRun, ALossReachesTheSettlement) {
  LevelRun run("run_loss", kWaves);
  ASSERT_TRUE(run.Built());
  ASSERT_TRUE(run.RunTo(StateID::S_Gaming));
  run->Frames(90);
  SurvivorMananger::Instance()->GetSurvivorByIndex(0)->GetHit(1000, DamageType::Scratch);
  run->Frames(1);
  EXPECT_EQ(run->State(), StateID::S_GameEnd);
  EXPECT_FALSE(Game().isWin);
  EXPECT_FALSE(Game().isSlowing);
  EXPECT_TRUE(run->Logged("you got death!"));
  int frames = 0;
  while (run->State() == StateID::S_GameEnd && frames < 300) {
    run->Frames(1);
    ++frames;
  }
  EXPECT_EQ(run->State(), StateID::S_Settlement);
  EXPECT_NEAR(frames, 120, 2);
  EXPECT_TRUE(Game().userFaultBefore);
  EXPECT_FLOAT_EQ(Game().SurvivorMinHP, 0);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
