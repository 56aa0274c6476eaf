/*
 * Starts the game in a folder of its own for each test and runs it until the level's oil barrel is
 * also known to the prop registry. Tests built on the fixture then wait for a walker near the
 * barrel, tap world positions through the simulated input, or place the crates. What went off is
 * read back from the replay text, not from the props, so the free functions need no fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/replay_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "graphics/camera.h"
#include "input/input.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "support/game_run.h"
#include "support/test_folder.h"
#include "world/oil_barrel.h"
#include "world/prop_manager.h"
#include "world/simple_obs.h"

namespace holdout::test {

inline std::filesystem::path FreshPropsFolder() {
  std::filesystem::path folder = support::TestFolder(
      std::string("props_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The props' activation lines of the replay text, by prop number.
inline std::vector<int> PropActivations() {
  // The second comma-separated field must be "6", and the number after the second comma is taken.
  // A line "40,6,3,1" gives 3, because std::stoi stops at the next comma. With no replay manager
  // the text is empty and so is the result.
  std::vector<int> ids;
  const ReplayManager* replay = ReplayManager::GetInstance();
  std::istringstream lines(replay ? replay->Record() : std::string());
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find(',');
    const size_t second = line.find(',', first + 1);
    if (first == line.npos || second == line.npos) continue;
    if (line.substr(first + 1, second - first - 1) == "6") ids.push_back(std::stoi(line.substr(second + 1)));
  }
  return ids;
}
/// How many times the prop with this number was recorded going off.
inline int Activations(int id) {
  const std::vector<int> all = PropActivations();
  return static_cast<int>(std::count(all.begin(), all.end(), id));
}

/// Level 1 from a first launch, with its barrel on the road and the walkers coming.
class PropsGameTest : public ::testing::Test {
 protected:
  PropsGameTest() : run_(FreshPropsFolder()) {
    // EXPECT is used because ASSERT cannot return from a constructor, so after a timeout the test
    // body still runs with barrel_ null.
    EXPECT_TRUE(run_.RunUntil([this] { return (barrel_ = Registered()) != nullptr; }, 1200));
  }
  ~PropsGameTest() override { EXPECT_EQ(Log::FaultCount(), 0); }

  OilBarrel* Registered() {
    PropManager* props = PropManager::GetInstance();
    OilBarrel* barrel = run_.GetEngine().FindComponent<OilBarrel>();
    // The barrel counts only once the registry returns this same object for its ID; until then
    // RunUntil keeps polling.
    return props && barrel && props->FindPropByID(barrel->ID()) == barrel ? barrel : nullptr;
  }
  std::vector<EnemyBase*> EnemiesNear(const Vec3& at, float range) {
    EnemyManager* enemies = EnemyManager::GetInstance();
    return enemies ? enemies->FindEnemys(at, range) : std::vector<EnemyBase*>{};
  }
  /// Waits until a living walker stands within the barrel's blast.
  EnemyBase* WalkerInBlast() {
    EnemyBase* found = nullptr;
    EXPECT_TRUE(run_.RunUntil(
        [&] {
          // Searching 0.8 of the range leaves a margin, so a walker found here is not at the very
          // edge of the blast. The last living match is kept, and a timeout returns null.
          for (EnemyBase* enemy : EnemiesNear(barrel_->GetNode().Position(), barrel_->_attRange * 0.8f))
            if (!enemy->IsDeath()) found = enemy;
          return found != nullptr;
        },
        3000));
    return found;
  }
  /// The crate wall of the second stage, in front of the pickup.
  SimpleObs* PlaceCrates() {
    Node* wall = Resources::Load<Template>("Prop/SimpleObs")->Instantiate();
    wall->SetPosition({-3.2f, -6.3f, 0});
    return wall->GetComponentInChildren<SimpleObs>();
  }
  Vec2 ScreenPoint(const Vec3& world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
  // The point is projected again for the release, so the tap stays on the world position if the
  // camera moved during the two frames between.
  void Tap(const Vec3& world) {
    run_.GetInput().Push(InputEvent::Press(ScreenPoint(world)));
    run_.Frames(2);
    run_.GetInput().Push(InputEvent::Release(ScreenPoint(world)));
    run_.Frames(2);
  }

  support::GameRun run_;
  OilBarrel* barrel_ = nullptr;
};

}  // namespace holdout::test
