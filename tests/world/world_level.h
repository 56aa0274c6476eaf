#pragma once

// The shipped game over a data folder whose only level plays a stage of the test's own, with chosen
// waves and the shipped enemy table, against the idle gunner.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout::test {

class WorldLevel : public ::testing::Test {
 protected:
  ~WorldLevel() override {
    if (run_) {
      EXPECT_EQ(Log::FaultCount(), 0) << (run_->Errors().empty() ? "" : run_->Errors()[0]);
    }
  }

  /// Boots into `stage` (a stage template's text, played as scene 3) with these level fields
  /// (protobuf text: waves, events, prop switches) and runs to the level's time line.
  void Open(const std::string& stage, const std::string& level, int totalEnemies) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_.emplace(name + "_data");
    std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
    std::stringstream text;
    text << table.rdbuf() << "Levels { SceneID: \"3\" Survivors { routeIndex: 1 type: 1 }\n"
         << level << "\nTimeBeforeStart: 1 TimeAfterEnd: 1.5 LevelTotalEnemyCount: " << totalEnemies
         << " }\n";
    data_->Levels(text.str()).Resource("Level/3.json", stage);
    ASSERT_TRUE(data_->Build());
    run_.emplace(support::FreshFolder(name + "_user"), data_->Root());
    ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 1500));
  }

  static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
  static std::vector<EnemyBase*> Living() {
    std::vector<EnemyBase*> all;
    for (int i = 0; i < Enemies().EnemyCount(); ++i)
      if (EnemyBase* enemy = Enemies().GetEnemyByIndex(i)) all.push_back(enemy);
    return all;
  }
  /// The registered enemies of one kind, in the order they came.
  static std::vector<EnemyBase*> OfKind(EnemyType type) {
    std::vector<EnemyBase*> found;
    for (EnemyBase* enemy : Living())
      if (enemy->_type == type) found.push_back(enemy);
    return found;
  }
  template <class Condition>
  bool RunUntil(Condition condition, int frames = 600) {
    return run_->RunUntil(condition, frames);
  }
  void Frames(int count) { run_->Frames(count); }
  /// A node of the mounted stage by name.
  static Node* Stage(const std::string& name) {
    return GameSceneManager::Instance()->GetNode().FindDeep(name);
  }

  std::optional<support::DataFolder> data_;
  std::optional<support::GameRun> run_;
};

}  // namespace holdout::test
