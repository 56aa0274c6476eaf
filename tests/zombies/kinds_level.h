#pragma once

// The shipped game over a data folder whose only level sends chosen enemy kinds onto a stage, one a
// wave, each wave waiting for the last, with the shipped enemy table: the kinds run their real
// templates, clips and physics against the idle gunner.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout::support {

class KindsLevel : public ::testing::Test {
 protected:
  ~KindsLevel() override {
    if (run_) {
      EXPECT_EQ(Log::FaultCount(), 0) << (run_->Errors().empty() ? "" : run_->Errors()[0]);
    }
  }

  /// Boots into the level of these kinds on that stage and runs to its time line.
  void Open(const std::vector<EnemyType>& kinds, const std::string& stage = "1") {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_.emplace(name + "_data");
    data_->Levels(Levels(kinds, stage));
    ASSERT_TRUE(data_->Build());
    run_.emplace(FreshFolder(name + "_user"), data_->Root());
    ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 1500));
    Node* marker = RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 1);
    ASSERT_TRUE(marker && marker->GetComponent<EnemyAttackPoint>()->SurvivorOwner.Get() == &Gunner())
        << "the gunner holds his strike marker";
  }

  static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
  static SurvivorBase& Gunner() { return *SurvivorMananger::Instance()->GetSurvivorByIndex(0); }

  /// The level's next enemy, once it has come.
  template <class T>
  T* Next() {
    if (!run_->RunUntil([&] { return Enemies().EnemyCount() > 0; }, 600)) return nullptr;
    return dynamic_cast<T*>(Enemies().GetEnemyByIndex(0));
  }
  /// Runs until the gunner has lost health, at most `seconds`.
  bool UntilGunnerHurt(float seconds) {
    const float full = Gunner()._hp;
    return run_->RunUntil([&] { return Gunner()._hp < full; }, static_cast<int>(seconds * 60));
  }

  std::optional<DataFolder> data_;
  std::optional<GameRun> run_;

 private:
  static std::string Levels(const std::vector<EnemyType>& kinds, const std::string& stage) {
    std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
    std::stringstream text;
    text << table.rdbuf();
    text << "Levels { SceneID: \"" << stage << "\" Survivors { routeIndex: 1 type: 1 }\n";
    for (EnemyType kind : kinds)
      text << "Waves { needWait: true Items { type: " << static_cast<int>(kind)
           << " routeIndex: 1 timeToNext: 1 } }\n";
    text << "TimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: " << kinds.size() << " }\n";
    return text.str();
  }
};

}  // namespace holdout::support
