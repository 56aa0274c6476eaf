// The titan on his road, against the idle gunner.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "bosses/boss_level.h"
#include "bosses/throwen_obj_manager.h"
#include "bosses/throwen_stone.h"
#include "bosses/zombie_abomination.h"
#include "scene/node.h"

namespace holdout {
namespace {

class TitanGame : public support::BossLevel {
 protected:
  /// The titan of the only wave, once he has come.
  ZombieAbomination* Open(EnemyType kind) {
    BossLevel::Open("5",
                    "Waves { needWait: true Items { type: " + std::to_string(static_cast<int>(kind)) +
                        " routeIndex: 1 timeToNext: 1 } }",
                    1);
    return First<ZombieAbomination>();
  }
  static int StonesInFlight() {
    int n = 0;
    for (const Ref<ThrowenObj>& thrown : ThrowenObjManager::Instance()->_throwens)
      n += thrown && dynamic_cast<ThrowenStone*>(thrown.Get()) != nullptr;
    return n;
  }
  float DistanceToStrike(const ZombieAbomination& titan) const {
    const Node* marker = RoutePointManager::Instance()->GetPoint(RoutePointType::EnemyAttackPoint, 1);
    return glm::distance(Vec2(titan.FootPoint->Position()), Vec2(marker->Position()));
  }
  bool UntilGunnerHurt(int frames) {
    const float full = Gunner()._hp;
    return run_->RunUntil([&] { return Gunner()._hp < full; }, frames);
  }
};

// Calm, the boss titan waits out the banner, stops some 22 units off and throws rocks that hurt the
// gunner; raging below a quarter of his health he walks 2.5 times as fast, strikes every second and
// slams the marker in front of the gunner; his death kills the rest and, told 3 s later, wins the
// level, counted once.
TEST_F(TitanGame, ThrowsFromAfarRagesToSlamAndHisDeathWinsTheLevel) {
  ZombieAbomination* titan = Open(EnemyType::TITAN_BOSS_ZOMBIE);
  ASSERT_NE(titan, nullptr);
  EXPECT_FALSE(titan->readyToWork);
  ASSERT_TRUE(run_->RunUntil([&] { return titan->readyToWork; }, 600));
  ASSERT_TRUE(run_->RunUntil([&] { return titan->InState(StateID::Z_Attack); }, 2400));
  EXPECT_NEAR(DistanceToStrike(*titan), 22, 0.5f) << "he throws from afar";
  ASSERT_TRUE(run_->RunUntil([&] { return StonesInFlight() > 0; }, 400));
  EXPECT_TRUE(UntilGunnerHurt(400)) << "the rock lands on the survivors";
  EXPECT_FALSE(titan->_isRaging);

  const float calmSpeed = titan->_speed;
  titan->GetHit(EnemyPart::BODY, titan->_hp - titan->_maxHP * 0.2f, titan->Position(), {1, 0, 0}, 1,
                DamageType::buttle);
  run_->Frames(1);
  EXPECT_TRUE(titan->_isRaging);
  EXPECT_FLOAT_EQ(titan->_speed, calmSpeed * 2.5f);
  EXPECT_FLOAT_EQ(titan->_attackNextInvoke, 1);
  EXPECT_TRUE(titan->InState(StateID::Z_Move)) << "too far to slam, he walks on";
  ASSERT_TRUE(run_->RunUntil([&] { return titan->InState(StateID::Z_Attack); }, 1200));
  EXPECT_LE(DistanceToStrike(*titan), 4.2f);
  Gunner()._hp = Gunner()._maxHP;
  EXPECT_TRUE(UntilGunnerHurt(240)) << "the slam";

  const int before = Enemies().TotalDeathEnemyCount;
  titan->GetHit(EnemyPart::HEAD, 100000, titan->Position(), {1, 0, 0}, 1, DamageType::buttle);
  run_->Frames(60);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, before) << "a boss's death is told by his kill-all, 3 s on";
  ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_GameEnd; }, 600));
  EXPECT_TRUE(GameManager::GetInstance()->isWin);
  run_->Frames(240);
  EXPECT_EQ(Enemies().TotalDeathEnemyCount, before + 1);
}

// The titans who are no boss, the raging ones among them, act at once, banner or not, throw from
// farther off, and strike at their kind's interval.
TEST_F(TitanGame, TitansWhoAreNoBossNeedNoBannerAndThrowFromFarther) {
  struct Kind {
    EnemyType type;
    float interval;
  };
  for (const Kind kind : {Kind{EnemyType::TITAN_ZOMBIE, 2.5f}, Kind{EnemyType::RAGING_TITAN_ZOMBIE, 2.5f},
                          Kind{EnemyType::RAGING_TITAN_ZOMBIE_LEVEL2, 1.25f}}) {
    SCOPED_TRACE(static_cast<int>(kind.type));
    ZombieAbomination* titan = Open(kind.type);
    ASSERT_NE(titan, nullptr);
    EXPECT_TRUE(titan->readyToWork);
    EXPECT_EQ(titan->farAttackRange, 29);
    EXPECT_FLOAT_EQ(titan->_attackNextInvoke, kind.interval);
    ASSERT_TRUE(run_->RunUntil([&] { return titan->InState(StateID::Z_Attack); }, 2400));
    EXPECT_NEAR(DistanceToStrike(*titan), 29, 0.5f);
    run_.reset();
  }
}

}  // namespace
}  // namespace holdout
