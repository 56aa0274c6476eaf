// The runner kinds in the shipped game, sent one by one at the idle gunner of stage 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/collider.h"
#include "scene/node.h"
#include "world/land_mine.h"
#include "world/prop_manager.h"
#include "world/simple_obs.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_runner.h"

namespace holdout {
namespace {

using RunnerGame = support::KindsLevel;

/// The four limbs a hit or a blast can tear off, by their piece in the animated figure.
int TornLimbs(const ZombieRunner& zombie) {
  int torn = 0;
  for (const char* piece :
       {"Torso/ArmFront/ElFront", "Torso/ArmBack/ElBack", "LegFront/ShinFront", "LegBack/ShinBack"})
    if (const Node* limb = zombie.SpriteRoot->Find(piece); limb && !limb->ActiveSelf()) ++torn;
  return torn;
}

// Every runner kind reaches the idle gunner and hurts him (the stander stands once in view), a shot kills it,
// its death counts once, it goes loose as a ragdoll, and the last death wins the level.
TEST_F(RunnerGame, EveryKindReachesTheGunnerAndDiesOnceAndTheLevelIsWon) {
  struct Kind {
    EnemyType type;
    bool walks;
  };
  // The splitter and the bomber have tests of their own.
  const std::vector<Kind> kinds = {{EnemyType::RUNNER_MAN_ZOMBIE, true},
                                   {EnemyType::RUNNER_WOMAN_ZOMBIE, true},
                                   {EnemyType::ZOMBIE_MAN_RUNNER_B, true},
                                   {EnemyType::ZOMBIE_WOMAN_RUNNER, true},
                                   {EnemyType::IRRITABILITY_ZOMBIE, true},
                                   {EnemyType::IRRITABILITY_ZOMBIE_LOW, true},
                                   {EnemyType::ZOMBIE_NAZI_RAGER, true},
                                   {EnemyType::ZOMBIE_LOW_NAZI_RAGER, true},
                                   {EnemyType::ZOMBIE_MAN_TRISHCAN, true},
                                   {EnemyType::STAND_ONLY_NROMAL_ZOMBIE, false},
                                   {EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2, true},
                                   {EnemyType::ZOMBIE_MAN_SHIED, true},
                                   {EnemyType::ZOMBIE_MAN_SHIED_LEVEL2, true},
                                   {EnemyType::ZOMBIE_MAN_CIRCLESHIED, true},
                                   {EnemyType::ZOMBIE_MAN_CIRCLESHIED_LEVEL2, true},
                                   {EnemyType::ZOMBIE_MAN_BOARD, true},
                                   {EnemyType::ZOMBIE_MAN_BOARD_LEVEL2, true},
                                   {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2, true},
                                   {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2_SP, true},
                                   {EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS, true},
                                   {EnemyType::BLUEMAN_NORMAL, true},
                                   {EnemyType::BLUEMAN_NORMAL_LEVEL2, true},
                                   {EnemyType::DOG_ZOMBIE, true},
                                   {EnemyType::DOG_ZOMBIE_LEVEL2, true},
                                   {EnemyType::ZOMBIE_WHITE_NORMAL, true},
                                   {EnemyType::ZOMBIE_LOW_WHITE_NORMAL, true},
                                   {EnemyType::ZOMBIE_NORMAL_MAN_JACK, true},
                                   {EnemyType::ZOMBIE_NORMAL_MAN_JACK_LEVEL2, true},
                                   {EnemyType::ZOMBIE_RUNNER_MAN_JACK, true},
                                   {EnemyType::ZOMBIE_MAN_TRISHCA_LEVEL2, true},
                                   {EnemyType::ZOMBIE_MAN_TRISHCA_LEVEL2_SP, true},
                                   {EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL3, true}};
  std::vector<EnemyType> types;
  for (const Kind& kind : kinds) types.push_back(kind.type);
  Open(types);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(std::string(NameOf(kind.type)));
    auto* zombie = Next<ZombieRunner>();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->_type, kind.type);
    Gunner()._hp = Gunner()._maxHP;
    EXPECT_EQ(UntilGunnerHurt(60), kind.walks) << "stopped at x " << zombie->Position().x;
    if (!kind.walks) {
      const float x = zombie->Position().x;
      run_->Frames(60);
      EXPECT_NEAR(zombie->Position().x, x, 0.05f) << "a stander stays until shot";
      EXPECT_TRUE(zombie->InView()) << "where it can be seen, at x " << x;
    }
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

// Each killing hit has its death: a head shot, a body shot, a blast that tears off two limbs, and fire,
// under which a runner with no route burns where it stands. Each ends loose and is counted once.
TEST_F(RunnerGame, HeadBodyBlastAndFireDeaths) {
  struct Death {
    const char* name;
    EnemyPart part;
    DamageType kind;
    int torn;
  };
  const Death deaths[] = {{"head", EnemyPart::HEAD, DamageType::buttle, 0},
                          {"body", EnemyPart::BODY, DamageType::buttle, 0},
                          {"blast", EnemyPart::BODY, DamageType::boom, 2},
                          {"fire", EnemyPart::BODY, DamageType::Burn, 0}};
  // One more than the deaths, so that the level is not won while the last one burns.
  Open(std::vector<EnemyType>(std::size(deaths) + 1, EnemyType::RUNNER_MAN_ZOMBIE));
  for (const Death& death : deaths) {
    SCOPED_TRACE(death.name);
    auto* zombie = Next<ZombieRunner>();
    ASSERT_NE(zombie, nullptr);
    run_->Frames(60);
    const Vec3 at = zombie->Position();
    const int counted = Enemies().TotalDeathEnemyCount;
    EXPECT_EQ(zombie->GetHit(death.part, 1000, at + Vec3(1, 2, 0), {-1, 0, 0}, 3, death.kind), 1);
    EXPECT_EQ(TornLimbs(*zombie), death.torn);
    if (death.kind == DamageType::Burn) {
      run_->Frames(120);
      EXPECT_NEAR(zombie->Position().x, at.x, 0.3f) << "burns where it stands";
    }
    const Ref<Node> loose = zombie->Ragdoll;
    ASSERT_TRUE(run_->RunUntil([&] { return loose && loose->ActiveSelf(); }, 60 * 12)) << "goes loose";
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
    EXPECT_FALSE(zombie->_controller) << "nothing probes a body that is let go";
  }
}

// An arm whose own health runs out is torn off, its hit box disabled and its piece flung loose; a
// blast's tear-off of two limbs never takes the same limb twice.
TEST_F(RunnerGame, AShotArmIsTornOffAndLeavesItsHitBoxOff) {
  Open({EnemyType::ZOMBIE_MAN_TRISHCAN});
  auto* zombie = Next<ZombieRunner>();
  ASSERT_NE(zombie, nullptr);
  run_->Frames(30);
  const Vec3 arm = zombie->FrontArmCollider->GetNode().Position();
  zombie->GetHit(EnemyPart::RIGHT_ARM, zombie->_rightArmHP + 1, arm, {-1, 0, 0}, 1, DamageType::buttle);
  EXPECT_FALSE(zombie->IsDeath());
  EXPECT_EQ(TornLimbs(*zombie), 1);
  EXPECT_FALSE(zombie->FrontArmCollider->Enabled());
  EXPECT_TRUE(zombie->BackArmCollider->Enabled()) << "the other arm still takes hits";
  EXPECT_EQ(zombie->Ragdoll->Find("Figure/Torso/ArmFront/ElFront"), nullptr)
      << "the loose piece left the holder";
  run_->Frames(60);
  EXPECT_EQ(UntilGunnerHurt(60), true) << "one arm is enough to strike";
  zombie->GetHit(EnemyPart::HEAD, 10000, zombie->Position(), {-1, 0, 0}, 1, DamageType::buttle);
}

// Stage 2 has a crate wall before the gunner: a runner that may jump barricades leaps it, once, and
// strikes the gunner with the wall untouched; one that may not breaks the wall first.
TEST_F(RunnerGame, AJumperLeapsTheBarricadeTheOthersBreakIt) {
  Open({EnemyType::RUNNER_MAN_ZOMBIE, EnemyType::ZOMBIE_MAN_TRISHCAN}, "2");
  Node* marker = RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 2);
  ASSERT_TRUE(marker);
  auto* wall = dynamic_cast<SimpleObs*>(marker->GetComponent<EnemyAttackPoint>()->PropOwner.Get());
  ASSERT_NE(wall, nullptr);
  const float whole = wall->_currHp;
  // The mine up the road would end the runners before they come to the wall.
  for (PropBase* prop : PropManager::Instance()->FindProps(wall->GetNode().Position(), 100, nullptr))
    if (dynamic_cast<LandMineCore*>(prop)) prop->GetNode().SetActive(false);

  const Ref<ZombieRunner> jumper(Next<ZombieRunner>());
  ASSERT_TRUE(jumper);
  int takeOffs = 0;
  bool wasFlying = false;
  const float full = Gunner()._hp;
  ASSERT_TRUE(run_->RunUntil(
      [&] {
        if (!jumper) return true;
        if (jumper->isFlying && !wasFlying) ++takeOffs;
        wasFlying = jumper->isFlying;
        return Gunner()._hp < full;
      },
      60 * 60));
  ASSERT_TRUE(jumper);
  EXPECT_EQ(takeOffs, 1) << "one leap";
  EXPECT_LT(jumper->Position().x, wall->GetNode().Position().x) << "beyond the wall";
  EXPECT_EQ(wall->_currHp, whole) << "never struck";
  jumper->GetHit(EnemyPart::HEAD, 10000, jumper->Position(), {-1, 0, 0}, 1, DamageType::buttle);

  auto* breaker = Next<ZombieRunner>();
  ASSERT_NE(breaker, nullptr);
  EXPECT_TRUE(run_->RunUntil([&] { return wall->_currHp < whole; }, 60 * 60)) << "it strikes the wall";
  EXPECT_GT(breaker->Position().x, wall->GetNode().Position().x);
  breaker->GetHit(EnemyPart::HEAD, 10000, breaker->Position(), {-1, 0, 0}, 1, DamageType::buttle);
}

}  // namespace
}  // namespace holdout
