// The soldier in the shipped game: it stops far off and shoots the gunner through his hit box.
#include <gtest/gtest.h>

#include "physics/collider.h"
#include "zombies/kinds_level.h"
#include "zombies/zombie_solder.h"

namespace holdout {
namespace {

using Soldier = support::KindsLevel;

// Every soldier kind shoots the gunner from beyond a striker's reach and dies counted; a plain hit only
// flinches it, and a blast tears off two of its limbs.
TEST_F(Soldier, EveryKindShootsFromAfarAndDies) {
  const EnemyType kinds[] = {EnemyType::SOLDER_ZOMBIE,
                             EnemyType::SOLDER_ZOMBI_IMBA,
                             EnemyType::CRAZY_STAND_SOLDER_ZOMBIE,
                             EnemyType::SOLDER_ZOMBIE_LEVEL2,
                             EnemyType::CRAZY_SOLDER_ZOMBIE_LEVEL2,
                             EnemyType::CRAZY_STAND_SOLDER_ZOMBIE_LEVEL2,
                             EnemyType::SOLDER_ZOMBIE_LEVEL3};
  Open(std::vector<EnemyType>(std::begin(kinds), std::end(kinds)));
  for (EnemyType kind : kinds) {
    SCOPED_TRACE(std::string(NameOf(kind)));
    auto* soldier = Next<ZombieSolder>();
    ASSERT_NE(soldier, nullptr);
    Gunner()._hp = Gunner()._maxHP;
    ASSERT_TRUE(UntilGunnerHurt(40)) << "stopped at x " << soldier->Position().x;
    EXPECT_GT(soldier->Position().x - Gunner().GetNode().Position().x, 6) << "shot from afar";

    soldier->GetHit(EnemyPart::BODY, 1, soldier->Position() + Vec3(0, 2, 0), {-1, 0, 0}, 1,
                    DamageType::buttle);
    run_->Frames(1);
    EXPECT_FALSE(soldier->InState(StateID::Z_BeHit)) << "a plain hit only flinches";

    const int counted = Enemies().TotalDeathEnemyCount;
    EXPECT_EQ(soldier->GetHit(EnemyPart::BODY, 10000, soldier->Position() + Vec3(1, 2, 0), {-1, 0, 0}, 3,
                              DamageType::boom),
              1);
    int torn = 0;
    for (const Collider* limb : {soldier->FrontArmCollider.Get(), soldier->BackArmCollider.Get(),
                                 soldier->FrontLegCollider.Get(), soldier->BackLegCollider.Get()})
      if (!limb->Enabled()) ++torn;
    EXPECT_EQ(torn, 2) << "a blast tears off two limbs";
    run_->Frames(2);
    EXPECT_EQ(Enemies().TotalDeathEnemyCount, counted + 1);
  }
  EXPECT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 300));
}

}  // namespace
}  // namespace holdout
