// The kinds of route walker: each kind's own deaths, strike and standing, in the small level, and every
// kind in the shipped game against the idle gunner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "animation/skeleton.h"
#include "enemies/floater_zombie.h"
#include "enemies/route_walker_kinds.h"
#include "enemies/route_walker_states.h"
#include "enemies/walker_level.h"
#include "graphics/display.h"
#include "zombies/kinds_level.h"

namespace holdout {
namespace {

class RouteWalkerKinds : public support::WalkerLevel {
 protected:
  static StateID State(const RouteWalkerZombie& zombie) {
    return zombie.fsm.CurrentState() ? zombie.fsm.CurrentState()->ID() : StateID::NullStateId;
  }
};

constexpr int kOffice = static_cast<int>(EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS);
constexpr int kCook = static_cast<int>(EnemyType::MAN_BOSS_ZOMBIE);
constexpr int kRunner = static_cast<int>(EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS_LEVEL2);
constexpr int kTitan = static_cast<int>(EnemyType::TITAN_ZOMBIE_LEVEL2);
constexpr int kWalker = static_cast<int>(EnemyType::NORMAL_WOMAN_ZOMBIE);

// Each class's death by head, body, blast and fire: the animation and its track, and whether the fire
// leaves it walking to and fro. The zombie walks left, so it faces `back`.
TEST_F(RouteWalkerKinds, EachKindFallsByItsOwnDeaths) {
  struct Case {
    int kind;
    EnemyPart part;
    DamageType damage;
    Vec3 from;
    const char* animation;
    int track;
  };
  const Case cases[] = {
      {kOffice, EnemyPart::HEAD, DamageType::buttle, {}, "Knife_Die", 1},
      {kOffice, EnemyPart::BODY, DamageType::buttle, {}, "Gun_Die", 1},
      // Facing away from the blast's side, it falls the other way from the common walker.
      {kOffice, EnemyPart::BODY, DamageType::boom, {30, 0, 0}, "BombDie_Back", 1},
      {kWalker, EnemyPart::BODY, DamageType::boom, {30, 0, 0}, "Death_BoomFront", 0},
      {kOffice, EnemyPart::BODY, DamageType::Burn, {}, "Gun_Die", 1},
      {kCook, EnemyPart::HEAD, DamageType::buttle, {}, "Death", 0},
      {kCook, EnemyPart::BODY, DamageType::boom, {30, 0, 0}, "Death", 0},
      {kCook, EnemyPart::BODY, DamageType::Burn, {}, "Death", 0},
      {kRunner, EnemyPart::HEAD, DamageType::buttle, {}, "Death_Head", 0},
      {kRunner, EnemyPart::BODY, DamageType::buttle, {}, "Death_Normal", 0},
      {kRunner, EnemyPart::BODY, DamageType::boom, {-30, 0, 0}, "Death_BoomBack", 0},
      {kRunner, EnemyPart::BODY, DamageType::Burn, {}, "Burning", 0},
      {kTitan, EnemyPart::HEAD, DamageType::buttle, {}, "Fall", 0},
      {kTitan, EnemyPart::BODY, DamageType::boom, {30, 0, 0}, "Fall", 0},
      {kTitan, EnemyPart::BODY, DamageType::Burn, {}, "Fall", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(static_cast<EnemyType>(c.kind))) + " " + std::string(NameOf(c.damage)));
    auto* zombie = dynamic_cast<RouteWalkerZombie*>(Spawn(c.kind));
    ASSERT_NE(zombie, nullptr);
    Frames(20);
    const int deaths = enemies_->TotalDeathEnemyCount;
    zombie->GetHit(c.part, 100000, c.from, {-1, 0, 0}, 1, c.damage);
    Frames(1);
    EXPECT_EQ(State(*zombie), StateID::Z_Death);
    EXPECT_EQ(zombie->_animation->CurrentAnimationName(c.track), c.animation);
    EXPECT_EQ(enemies_->TotalDeathEnemyCount, deaths + 1);
  }
  Frames(60 * 8);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, static_cast<int>(std::size(cases))) << "each counted once";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The runner on fire runs to and fro half as fast again as the common walker's stagger; the titan burns
// where it stands.
TEST_F(RouteWalkerKinds, ARunnerRunsBurningAndATitanBurnsStanding) {
  auto* runner = dynamic_cast<RunnerZombie*>(Spawn(kRunner));
  auto* titan = dynamic_cast<TitanZombie*>(Spawn(kTitan));
  ASSERT_TRUE(runner && titan);
  Frames(30);
  for (RouteWalkerZombie* zombie :
       {static_cast<RouteWalkerZombie*>(runner), static_cast<RouteWalkerZombie*>(titan)})
    zombie->GetHit(EnemyPart::BODY, 100000, zombie->Position(), {0, 1, 0}, 1, DamageType::Burn);
  Frames(1);
  const Vec3 runnerAt = runner->Position();
  const Vec3 titanAt = titan->Position();
  Frames(90);
  EXPECT_TRUE(runner->deathState->isBurning);
  EXPECT_GT(glm::distance(runner->Position(), runnerAt), 0.5f);
  EXPECT_NEAR(titan->Position().x, titanAt.x, 1e-3f);
  EXPECT_EQ(titan->_animation->CurrentAnimationName(), "Fall");
}

// The titan strikes for its own 2 whatever the level's attack, and its fall lands twice, the second
// time softer: the shake's level 1 then 0.1.
TEST_F(RouteWalkerKinds, TheTitanStrikesForTwoAndItsFallLandsTwice) {
  auto* titan = dynamic_cast<TitanZombie*>(Spawn(kTitan));
  ASSERT_NE(titan, nullptr);
  EXPECT_FLOAT_EQ(titan->_damage, 2);
  const float full = gunner_->HP();
  ASSERT_TRUE(RunUntil([&] { return gunner_->HP() < full; }, 60 * 40)) << "it reaches the gunner";
  EXPECT_FLOAT_EQ(full - gunner_->HP(), 2);
  titan->GetHit(EnemyPart::HEAD, 100000, titan->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  Frames(120);
  EXPECT_FLOAT_EQ(titan->landCount, 2);
}

// The kinds that stand once no one is left still die at 0 health; the common walker leaves Idle again.
TEST_F(RouteWalkerKinds, AStandingKindDiesAtNoHealthAndStaysStill) {
  gunner_->GetHit(1000, DamageType::Scratch);
  for (int kind : {kOffice, kRunner, kTitan}) {
    SCOPED_TRACE(NameOf(static_cast<EnemyType>(kind)));
    auto* zombie = dynamic_cast<RouteWalkerZombie*>(Spawn(kind));
    Frames(10);
    ASSERT_EQ(State(*zombie), StateID::Z_Idle);
    const Vec3 at = zombie->Position();
    Frames(30);
    EXPECT_EQ(State(*zombie), StateID::Z_Idle) << "it never leaves";
    EXPECT_NEAR(zombie->Position().x, at.x, 1e-4f);
    zombie->_hp = 0;
    Frames(2);
    EXPECT_EQ(State(*zombie), StateID::Z_Death);
  }
}

/// `HOLDOUT_SCREENSHOTS=FOLDER` keeps a line-up of the skeletal kinds on the dusk road, walking, striking
/// and fallen, for a look: kinds told apart, feet on the road.
TEST_F(RouteWalkerKinds, LineUp) {
  const char* folder = std::getenv("HOLDOUT_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "set HOLDOUT_SCREENSHOTS to keep the pictures";
  const char* kinds[] = {"NORMAL_WOMAN_ZOMBIE",
                         "TITAN_ZOMBIE_LEVEL2",
                         "MAN_BOSS_ZOMBIE",
                         "MAN_BOSS_ZOMBIE_NO_BOSS",
                         "MAN_BOSS_ZOMBIE_NO_BOSS_LEVEL2",
                         "BODYONLY_FLOAYER_ZOMBIE"};
  const char* poses[][std::size(kinds)] = {
      {"Walk", "Stomp", "Walk", "Move_Front_Laser", "Run", "Hover"},
      {"Attack", "Attack", "Attack", "StandShot_Front_Laser", "Attack2", "Hover"},
      {"Death_Normal", "Fall", "Death", "Gun_Die", "Death_Head", "Down3"}};
  for (size_t sheet = 0; sheet < std::size(poses); ++sheet) {
    std::vector<Node*> zombies;
    float x = 12;
    for (size_t i = 0; i < std::size(kinds); ++i) {
      const auto kind = Resources::Load<Template>(std::string("Enemy/") + kinds[i]);
      ASSERT_TRUE(kind) << kinds[i];
      Node* zombie =
          kind->Instantiate({x, i + 1 == std::size(kinds) ? 1.5f : 0.0f, 0}, Quat(1, 0, 0, 0), level_);
      x -= 3.6f;
      Skeleton& skeleton = *zombie->GetComponent<Skeleton>();
      skeleton.SetFlipX(true);
      skeleton.SetAnimation(0, poses[sheet][i], sheet < 2);
      skeleton.Step(sheet < 2 ? 0.5f : 1.5f);
      skeleton.SetTimeScale(0);
      zombies.push_back(zombie);
    }
    host_->GetDisplay().DrawNextFrame();
    Frames(1);
    const std::filesystem::path file =
        std::filesystem::path(folder) / fmt::format("walker_kinds_{}.png", sheet);
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(host_->GetDisplay().SaveScreenshot(file));
    for (Node* zombie : zombies) Engine::Get().DestroyImmediate(zombie);
  }
}

// A floater with no one to float to hangs where it is, and still dies at no health.
TEST_F(RouteWalkerKinds, AHangingFloaterDiesAtNoHealth) {
  gunner_->GetHit(1000, DamageType::Scratch);
  auto* floater = dynamic_cast<FloaterZombie*>(Spawn(static_cast<int>(EnemyType::BODYONLY_FLOAYER_ZOMBIE)));
  ASSERT_NE(floater, nullptr);
  Frames(10);
  const Vec3 at = floater->Position();
  Frames(30);
  EXPECT_NEAR(glm::distance(floater->Position(), at), 0, 1e-4f);
  floater->GetHit(EnemyPart::BODY, 1000, at, {-1, 0, 0}, 1, DamageType::buttle);
  Frames(2);
  EXPECT_EQ(floater->fsm.CurrentState()->ID(), StateID::Z_Death);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
}

using RouteWalkerGame = support::KindsLevel;

// Every route-walking kind in the shipped game reaches the idle gunner and hurts him, a shot fells it,
// its death counts once and the last death wins the level.
TEST_F(RouteWalkerGame, EveryKindReachesTheGunnerAndDiesOnceAndTheLevelIsWon) {
  const std::vector<EnemyType> kinds = {
      EnemyType::NORMAL_WOMAN_ZOMBIE,      EnemyType::NORMAL_MAN_ZOMBIE,
      EnemyType::NORMAL_MAN_ZOMBIE_LEVEL2, EnemyType::TITAN_ZOMBIE_LEVEL2,
      EnemyType::TITAN_ZOMBIE_LEVEL2_SP,   EnemyType::MAN_BOSS_ZOMBIE,
      EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS,  EnemyType::MAN_BOSS_ZOMBIE_NO_BOSS_LEVEL2};
  Open(kinds);
  for (EnemyType kind : kinds) {
    SCOPED_TRACE(std::string(NameOf(kind)));
    auto* zombie = Next<RouteWalkerZombie>();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->_type, kind);
    Gunner()._hp = Gunner()._maxHP;
    EXPECT_TRUE(UntilGunnerHurt(90)) << "stopped at x " << zombie->Position().x;
    const int deaths = Enemies().TotalDeathEnemyCount;
    EXPECT_EQ(zombie->GetHit(EnemyPart::HEAD, 100000, zombie->Position(), {-1, 0, 0}, 1, DamageType::buttle),
              1);
    run_->Frames(2);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1);
    run_->Frames(60);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, deaths + 1) << "counted once";
  }
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
}

}  // namespace
}  // namespace holdout
