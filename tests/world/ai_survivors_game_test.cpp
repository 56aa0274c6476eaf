#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/geometric.hpp>

#include "animation/animation_clip.h"
#include "animation/skeleton.h"
#include "data/game_data_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/scene_index.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/time.h"
#include "support/game_run.h"
#include "support/test_folder.h"
#include "world/normal_survivor.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/soldier_survivor.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder() {
  const fs::path folder = support::TestFolder(
      std::string("survivors_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// The stage where two townsmen climb down from the pickup: reached from a first launch as the
/// settlement's buttons reach a level.
class AISurvivorsGameTest : public ::testing::Test {
 protected:
  AISurvivorsGameTest() : run_(FreshFolder()) {
    EXPECT_TRUE(run_.RunUntil([this] { return run_.State() == StateID::S_Gaming; }, 1200));
    Time::SetTimeScale(1);
    GameDataManager::Instance()->currChooseLevel = 5;
    GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
    EXPECT_TRUE(run_.RunUntil(
        [this] {
          townsman_ = run_.GetEngine().FindComponent<NormalSurvivor>();
          soldier_ = run_.GetEngine().FindComponent<SoldierSurvivor>();
          return townsman_ && soldier_ && townsman_->CurrentStateID() != StateID::NullStateId;
        },
        1200));
  }
  ~AISurvivorsGameTest() override { EXPECT_EQ(Log::FaultCount(), 0) << run_.Errors().size(); }

  Vec3 Waypoint(int number) {
    return RouteManager::Instance()->GetWayPointByIndex(2, number)->GetNode().Position();
  }
  float DistanceTo(const AISurvivor& survivor, int number) {
    return glm::distance(survivor.GetNode().Position(), Waypoint(number));
  }

  support::GameRun run_;
  NormalSurvivor* townsman_ = nullptr;
  SoldierSurvivor* soldier_ = nullptr;
};

// Both walk their lane to their end waypoints and wait there; an edge of weight 45 takes a second at
// speed 1.5 whatever its length; the soldier shoots a walker that reaches his height band, seven
// shots to a clip, and shoots again only after the reload has played.
TEST_F(AISurvivorsGameTest, TheyWalkTheirRoutesAndTheSoldierShoots) {
  ASSERT_NE(townsman_, nullptr);
  ASSERT_NE(soldier_, nullptr);
  EXPECT_EQ(townsman_->CurrentStateID(), StateID::S_Move);
  EXPECT_EQ(townsman_->_maxHP, 20);
  EXPECT_EQ(soldier_->_damage, 6);
  run_.Frames(60);
  EXPECT_LT(DistanceTo(*townsman_, 1), 0.2f);

  ASSERT_TRUE(run_.RunUntil([this] { return townsman_->CurrentStateID() == StateID::S_Idle; }, 900));
  EXPECT_LT(DistanceTo(*townsman_, 3), 0.3f);
  ASSERT_TRUE(run_.RunUntil([this] { return soldier_->CurrentStateID() == StateID::S_Idle; }, 900));
  EXPECT_LT(DistanceTo(*soldier_, 4), 0.3f);

  auto* idle = static_cast<SoldierSurvivor::IdleState*>(soldier_->idleState.get());
  ASSERT_TRUE(run_.RunUntil([&] { return idle->_currButtle < idle->totalButtle; }, 3600));
  ASSERT_NE(idle->targetEnemy, nullptr);
  EXPECT_LT(idle->targetEnemy->HP(), idle->targetEnemy->_maxHP);

  // The clip runs dry: no shot until the reload has completed.
  ASSERT_TRUE(run_.RunUntil([&] { return !idle->canShoot; }, 3600));
  EXPECT_EQ(idle->_currButtle, 0);
  EXPECT_EQ(soldier_->Animation()->CurrentAnimationName(0), soldier_->PistolReloadName);
  run_.Frames(30);
  EXPECT_EQ(idle->_currButtle, 0);
  ASSERT_TRUE(run_.RunUntil([&] { return idle->canShoot; }, 200));
}

// With the soldier down, the townsman waves a warning at the walker that comes near at his height.
TEST_F(AISurvivorsGameTest, TheTownsmanWarnsOfANearWalker) {
  soldier_->GetHit(100, DamageType::Scratch);
  ASSERT_TRUE(run_.RunUntil([this] { return townsman_->CurrentStateID() == StateID::S_Idle; }, 900));
  auto* idle = static_cast<NormalSurvivor::IdleState*>(townsman_->idleState.get());
  ASSERT_TRUE(run_.RunUntil(
      [&] { return townsman_->Animation()->CurrentAnimationName(0) == townsman_->WarningName; }, 3600));
  ASSERT_NE(idle->targetEnemy, nullptr);
  EXPECT_TRUE(townsman_->InReach(*idle->targetEnemy));
  EXPECT_EQ(townsman_->Animation()->FlipX(),
            idle->targetEnemy->Position().x < townsman_->GetNode().Position().x);
}

// A zombie of a tough kind takes a shot's damage divided by 1.5; others take it whole.
TEST_F(AISurvivorsGameTest, ToughKindsTakeLessFromAShot) {
  ASSERT_TRUE(run_.RunUntil([this] { return soldier_->CurrentStateID() == StateID::S_Idle; }, 900));
  auto* idle = static_cast<SoldierSurvivor::IdleState*>(soldier_->idleState.get());
  EnemyBase* walker = nullptr;
  ASSERT_TRUE(run_.RunUntil(
      [&] {
        return (walker = EnemyManager::Instance()->FindNearlyEnemy(Vec3{20, -4, 0}, 1000)) != nullptr;
      },
      1200));
  const ClipEvent shot{.name = "Event_Shoot"};
  for (const auto& [type, expected] :
       {std::pair{EnemyType::NORMAL_MAN_ZOMBIE, 6.0f}, std::pair{EnemyType::IRRITABILITY_ZOMBIE, 4.0f},
        std::pair{EnemyType::RUNNER_MAN_ZOMBIE, 4.0f}}) {
    walker->_type = type;
    idle->targetEnemy = walker;
    const float before = walker->HP();
    idle->Att(TrackEntry{}, shot);
    EXPECT_NEAR(before - walker->HP(), expected, 1e-4f) << static_cast<int>(type);
  }
  // Another event of the clip fires nothing.
  const float before = walker->HP();
  idle->Att(TrackEntry{}, ClipEvent{.name = "Other"});
  EXPECT_EQ(walker->HP(), before);
}

// A hit makes the walker flinch and walk on; a killing hit is final: no health comes back, and a later
// move order changes nothing.
TEST_F(AISurvivorsGameTest, HitsInterruptAndDeathIsFinal) {
  townsman_->GetHit(5, DamageType::Scratch);
  EXPECT_EQ(townsman_->CurrentStateID(), StateID::S_BeHit);
  EXPECT_EQ(townsman_->Animation()->CurrentAnimationName(0), townsman_->BeHitName);
  ASSERT_TRUE(run_.RunUntil([this] { return townsman_->CurrentStateID() == StateID::S_Move; }, 120));

  townsman_->GetHit(100, DamageType::Scratch);
  EXPECT_EQ(townsman_->CurrentStateID(), StateID::S_Death);
  EXPECT_TRUE(townsman_->IsDeath());
  const Vec3 fallen = townsman_->GetNode().Position();
  townsman_->MoveTo(4);
  run_.Frames(400);
  EXPECT_EQ(townsman_->CurrentStateID(), StateID::S_Death);
  EXPECT_EQ(townsman_->HP(), 0);
  EXPECT_LT(glm::distance(townsman_->GetNode().Position(), fallen), 0.1f);  // he walks no further
}

// A survivor can be ordered, hit and killed before its first frame: it then starts dead, and one
// destroyed before its first frame leaves nothing behind.
TEST_F(AISurvivorsGameTest, BeforeTheFirstFrame) {
  auto survivorTemplate = Resources::Load<Template>("SurvivorSelf/SoldierSurvivor");
  Node* early = survivorTemplate->Instantiate();
  auto* soldier = early->GetComponent<SoldierSurvivor>();
  soldier->routeIndex = 2;
  soldier->_startPoint = RouteManager::Instance()->GetWayPointByIndex(2, 2);
  soldier->MoveTo(3);
  soldier->_hp = soldier->_maxHP = 20;
  soldier->GetHit(30, DamageType::Scratch);
  Node* gone = survivorTemplate->Instantiate();
  gone->GetComponent<SoldierSurvivor>()->GetHit(1, DamageType::Scratch);
  Destroy(gone);
  run_.Frames(2);
  EXPECT_EQ(soldier->CurrentStateID(), StateID::S_Death);
  EXPECT_EQ(soldier->HP(), 0);
  EXPECT_EQ(soldier->EndPoint(), RouteManager::Instance()->GetWayPointByIndex(2, 3));
}

// A straight drop is slid down head first, mirrored, gaining speed; a walk right is not mirrored.
TEST_F(AISurvivorsGameTest, ASteepDropIsSlidDown) {
  auto* move = townsman_->moveState.get();
  Node& top = RouteManager::Instance()->GetWayPointByIndex(2, 0)->GetNode();
  Node& bottom = RouteManager::Instance()->GetWayPointByIndex(2, 1)->GetNode();
  const Vec3 bottomAt = bottom.Position();
  bottom.SetPosition(top.Position() - Vec3{0, 3, 0});
  move->prevPos = &top;
  move->nextPos = &bottom;
  move->CheckDirt();
  EXPECT_EQ(townsman_->currDirt, eightDirt::bottomBack);
  EXPECT_TRUE(move->isDown);
  EXPECT_TRUE(townsman_->Animation()->FlipX());
  EXPECT_EQ(townsman_->Animation()->CurrentAnimationName(0), townsman_->DownName);
  bottom.SetPosition(bottomAt + Vec3{20, 0, 0});
  move->CheckDirt();
  EXPECT_EQ(townsman_->currDirt, eightDirt::forward);
  EXPECT_FALSE(move->isDown);
  EXPECT_FALSE(townsman_->Animation()->FlipX());
  bottom.SetPosition(bottomAt);
}

}  // namespace
}  // namespace holdout
