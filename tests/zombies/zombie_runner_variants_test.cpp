// The runner's variants in the shipped game: rage, the shield that goes up at half health, the split,
// the clubs thrown from afar and the suicide bomb.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bosses/throwen_arm_club.h"
#include "bosses/throwen_obj_manager.h"
#include "physics/collider.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_runner.h"

namespace holdout {
namespace {

using RunnerVariants = support::KindsLevel;

void Shoot(EnemyBase& zombie, float damage, EnemyPart part = EnemyPart::BODY) {
  zombie.GetHit(part, damage, zombie.Position() + Vec3(0, 2, 0), {-1, 0, 0}, 1, DamageType::buttle);
}

std::vector<ThrowenArmClub*> Clubs(support::GameRun& run) {
  std::vector<ThrowenArmClub*> clubs;
  for (Node* root : run.GetEngine().AllRoots()) root->GetComponentsInChildren(clubs);
  return clubs;
}

// A hothead walks until its first wound, then runs three times as fast; a rager waits for half its
// health to go.
TEST_F(RunnerVariants, RageComesAtTheFirstWoundOrAtHalfHealth) {
  Open({EnemyType::IRRITABILITY_ZOMBIE, EnemyType::ZOMBIE_NAZI_RAGER});
  auto* hothead = Next<ZombieRunner>();
  ASSERT_NE(hothead, nullptr);
  run_->Frames(30);
  EXPECT_FALSE(hothead->_isRaging);
  const float walking = hothead->_speed;
  Shoot(*hothead, 1);
  run_->Frames(1);
  EXPECT_TRUE(hothead->_isRaging);
  EXPECT_FLOAT_EQ(hothead->_speed, walking * 3);
  Shoot(*hothead, 1000, EnemyPart::HEAD);

  auto* rager = Next<ZombieRunner>();
  ASSERT_NE(rager, nullptr);
  run_->Frames(30);
  Shoot(*rager, rager->_maxHP * 0.49f);
  run_->Frames(1);
  EXPECT_FALSE(rager->_isRaging) << "51 % left";
  Shoot(*rager, rager->_maxHP * 0.02f);
  run_->Frames(1);
  EXPECT_TRUE(rager->_isRaging) << "49 % left";
  Shoot(*rager, 1000, EnemyPart::HEAD);
}

// The shield runner raises its shield when it rages at half health, and only the shield takes hits;
// when the shield's health runs out the hit boxes come back as they were, a torn arm's staying off.
TEST_F(RunnerVariants, TheCrazyCopRaisesHisShieldAtHalfHealthAndLowersItWhenItBreaks) {
  Open({EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2});
  auto* cop = Next<ZombieRunner>();
  ASSERT_NE(cop, nullptr);
  run_->Frames(30);
  EXPECT_FALSE(cop->Shied->ActiveSelf()) << "no shield before the rage";
  cop->GetHit(EnemyPart::RIGHT_ARM, cop->_rightArmHP + 1, cop->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  ASSERT_FALSE(cop->FrontArmCollider->Enabled());
  Shoot(*cop, cop->_maxHP * 0.5f);
  run_->Frames(1);
  ASSERT_TRUE(cop->_isRaging);
  EXPECT_TRUE(cop->Shied->ActiveSelf());
  EXPECT_FALSE(cop->HeadCollider->Enabled());
  EXPECT_FALSE(cop->BodyCollider->Enabled());

  cop->ShieldGetHit(cop->currShiedHP + 1);
  run_->Frames(2);
  EXPECT_FALSE(cop->Shied->ActiveSelf());
  EXPECT_TRUE(cop->HeadCollider->Enabled());
  EXPECT_TRUE(cop->BodyCollider->Enabled());
  EXPECT_TRUE(cop->BackArmCollider->Enabled());
  EXPECT_FALSE(cop->FrontArmCollider->Enabled()) << "the torn arm stays torn";
  Shoot(*cop, 10000, EnemyPart::HEAD);
}

// The blue man splits once, 7.5 to 9 s after he came: two split-offs with his health, half again his
// speed, that never split and whose deaths do not count; the level is won on his own death.
TEST_F(RunnerVariants, TheBlueManSplitsOnceIntoTwoThatDoNotCount) {
  Open({EnemyType::BLUEMAN_DIVIDE});
  auto* blue = Next<ZombieRunner>();
  ASSERT_NE(blue, nullptr);
  Shoot(*blue, 10);
  const float hp = blue->HP();
  run_->Frames(static_cast<int>(7.4f * 60));
  EXPECT_EQ(Enemies().EnemyCount(), 1);
  ASSERT_TRUE(run_->RunUntil([&] { return Enemies().EnemyCount() == 3; }, 2 * 60));
  run_->Frames(60 * 10);
  EXPECT_EQ(Enemies().EnemyCount(), 3) << "the split-offs never split";
  ASSERT_EQ(blue->Derivatives.size(), 2u);
  const int counted = Enemies().TotalDeathEnemyCount;
  for (const Ref<EnemyBase>& child : blue->Derivatives) {
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsDe);
    EXPECT_FLOAT_EQ(child->HP(), hp);
    Shoot(*child, 10000, EnemyPart::HEAD);
  }
  run_->Frames(1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted);
  Shoot(*blue, 10000, EnemyPart::HEAD);
  run_->Frames(1);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
  EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 120));
}

// A club thrower stops far off and throws: the club flies at the gunner, hurts him through his hit
// box and breaks; one shot down ends once, however many bullets reach it. The head waitress throws
// two or three at a time.
TEST_F(RunnerVariants, ClubsAreThrownFromAfarHurtAndCanBeShotDown) {
  Open({EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2_SP, EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS});
  auto* thrower = Next<ZombieRunner>();
  ASSERT_NE(thrower, nullptr);
  ASSERT_TRUE(thrower->canFarAttackMode);
  ASSERT_TRUE(UntilGunnerHurt(40)) << "a club reached him";
  EXPECT_GT(thrower->Position().x, Gunner().GetNode().Position().x + 10) << "thrown from afar";
  EXPECT_TRUE(thrower->InState(StateID::Z_Attack));

  ThrowenObjManager& registry = *ThrowenObjManager::Instance();
  ASSERT_TRUE(run_->RunUntil([&] { return !Clubs(*run_).empty(); }, 60 * 5));
  ThrowenArmClub* club = Clubs(*run_).front();
  const int shotDown = registry.hitCount;
  club->GetHit(1);
  club->GetHit(1);
  EXPECT_EQ(registry.hitCount, shotDown + 1) << "ends once";
  Shoot(*thrower, 10000, EnemyPart::HEAD);

  auto* boss = Next<ZombieRunner>();
  ASSERT_NE(boss, nullptr);
  std::set<size_t> fans;
  int thrown = registry.totalCount;
  for (int strikes = 0;
       strikes < 6 && run_->RunUntil([&] { return registry.totalCount > thrown; }, 60 * 40);) {
    run_->Frames(1);
    fans.insert(static_cast<size_t>(registry.totalCount - thrown));
    thrown = registry.totalCount;
    ++strikes;
  }
  EXPECT_FALSE(fans.empty());
  for (size_t fan : fans) EXPECT_TRUE(fan == 2 || fan == 3) << fan << " clubs at once";
  Shoot(*boss, 100000, EnemyPart::HEAD);
}

// The bomber blows up at the first marker it reaches: the gunner takes its damage once, the bomber
// dies counted, and it never strikes.
TEST_F(RunnerVariants, TheBomberBlowsUpAtTheGunnerOnce) {
  Open({EnemyType::ZOMBIE_RUNNER_BOMBER});
  auto* bomber = Next<ZombieRunner>();
  ASSERT_NE(bomber, nullptr);
  const float full = Gunner()._hp;
  ASSERT_TRUE(UntilGunnerHurt(30));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - bomber->_damage);
  EXPECT_TRUE(bomber->IsDeath());
  EXPECT_FALSE(bomber->Boomer->ActiveSelf());
  run_->Frames(120);
  EXPECT_FLOAT_EQ(Gunner()._hp, full - bomber->_damage) << "once";
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, 1);
  EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 60));
}

}  // namespace
}  // namespace holdout
