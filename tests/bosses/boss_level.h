#pragma once

// The shipped game over a data folder whose only level plays a boss's arena with chosen waves and the
// shipped enemy table, against the idle gunner.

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
#include "scene/log.h"
#include "support/data_folder.h"
#include "support/game_run.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout::support {

class BossLevel : public ::testing::Test {
 protected:
  ~BossLevel() override {
    if (run_) {
      EXPECT_EQ(Log::FaultCount(), 0) << (run_->Errors().empty() ? "" : run_->Errors()[0]);
    }
  }

  /// Boots into the arena `sceneId` with these waves (protobuf text) and runs to its time line.
  void Open(const std::string& sceneId, const std::string& waves, int totalEnemies) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_.emplace(name + "_data");
    std::ifstream table(std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path() / "enemies.txtpb");
    std::stringstream text;
    text << table.rdbuf() << "Levels { SceneID: \"" << sceneId << "\" Survivors { routeIndex: 1 type: 1 }\n"
         << waves << "\nTimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: " << totalEnemies
         << " }\n";
    data_->Levels(text.str());
    ASSERT_TRUE(data_->Build());
    run_.emplace(FreshFolder(name + "_user"), data_->Root());
    ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_Gaming; }, 1500));
    // The level's set-up does not yet hand the gunner his strike marker; here it does.
    Node* marker = RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 1);
    EnemyAttackPoint* strike = marker ? marker->GetComponent<EnemyAttackPoint>() : nullptr;
    if (strike && !strike->SurvivorOwner) strike->SurvivorOwner = &Gunner();
  }

  static EnemyManager& Enemies() { return *EnemyManager::Instance(); }
  static SurvivorBase& Gunner() { return *SurvivorMananger::Instance()->GetSurvivorByIndex(0); }

  /// The first registered enemy of type T, once one has come.
  template <class T>
  T* First(int frames = 600) {
    T* found = nullptr;
    run_->RunUntil(
        [&] {
          for (EnemyBase* enemy : Living())
            if ((found = dynamic_cast<T*>(enemy))) return true;
          return false;
        },
        frames);
    return found;
  }
  /// The registered enemies of one kind.
  static int CountOf(EnemyType type) {
    int n = 0;
    for (EnemyBase* enemy : Living()) n += enemy->_type == type;
    return n;
  }
  static std::vector<EnemyBase*> Living() {
    std::vector<EnemyBase*> all;
    for (int i = 0; i < Enemies().EnemyCount(); ++i)
      if (EnemyBase* enemy = Enemies().GetEnemyByIndex(i)) all.push_back(enemy);
    return all;
  }

  std::optional<DataFolder> data_;
  std::optional<GameRun> run_;
};

}  // namespace holdout::support
