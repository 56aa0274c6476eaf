// The route-walking zombie in a small level: it walks the graph to the gunner, strikes him, dies by the
// animation of the killing hit and is counted once.
#include <gtest/gtest.h>

#include <cmath>

#include "animation/skeleton.h"
#include "enemies/normal_zombie2.h"
#include "enemies/route_walker_states.h"
#include "enemies/walker_level.h"
#include "enemies/zombie_controller.h"
#include "framework/fsn_system.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "physics/physics.h"

namespace holdout {
namespace {

// Only bit 10 is set, so the ray meets colliders on that layer and passes through the rest.
constexpr uint32_t kEnemyPartMask = 1u << 10;

class RouteWalkerTest : public support::WalkerLevel {
 protected:
  // Null, an enemy that is no route walker and a machine with no current state all give
  // NullStateId, so a test fails on the comparison and does not crash.
  static StateID State(EnemyBase* enemy) {
    auto* walker = dynamic_cast<RouteWalkerZombie*>(enemy);
    return walker && walker->fsm.CurrentState() ? walker->fsm.CurrentState()->ID() : StateID::NullStateId;
  }

  /// What a bullet does: a ray from the gunner's side finds a hit box and its enemy.
  static EnemyBase* ShootAt(Vec2 aim) {
    // The ray starts at the height of the aim and so runs level. The aim must not lie at kGunnerX
    // itself, or the direction would have no length.
    const Vec2 from{kGunnerX, aim.y};
    const RaycastHit hit = Physics::Raycast(from, Normalized(aim - from), 100, kEnemyPartMask);
    // The collider sits on a part's node, so the link to the enemy is looked up through its
    // parents. A miss or a collider without a link ends in null.
    const ZombieController* link =
        hit ? hit.collider->GetNode().GetComponentInParent<ZombieController>() : nullptr;
    return link ? link->owner.Get() : nullptr;
  }
};

TEST_F(RouteWalkerTest, WalksItsRouteToTheGunnerFacingHimAndStrikesUntilHeDies) {
  EnemyBase* zombie = Spawn();
  ASSERT_TRUE(zombie);
  Frames(1);
  const Skeleton* skeleton = zombie->GetNode().GetComponent<Skeleton>();
  ASSERT_TRUE(skeleton);
  EXPECT_NEAR(zombie->Position().x, 14, 0.1f) << "set down on its first waypoint";
  EXPECT_EQ(State(zombie), StateID::Z_Move);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "Walk");
  EXPECT_TRUE(skeleton->FlipX()) << "the art faces +x; walking left it is mirrored";

  float lastX = zombie->Position().x;
  bool steady = true;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The result is gathered over the whole walk, so a single step back or off the road's
        // height spoils it even if the zombie recovers later.
        steady = steady && zombie->Position().x <= lastX + 1e-4f && std::abs(zombie->Position().y) < 1e-4f;
        lastX = zombie->Position().x;
        return State(zombie) == StateID::Z_Attack;
      },
      60 * 12));
  EXPECT_TRUE(steady) << "along the road, never backwards";
  EXPECT_LE(std::abs(zombie->Position().x - kGunnerX), 3.01f) << "within reach of the gunner himself";
  EXPECT_EQ(skeleton->CurrentAnimationName(), "Attack");

  // The wait ends at the first loss of health, so the next check sees exactly one strike.
  ASSERT_TRUE(RunUntil([&] { return gunner_->HP() < kGunnerHP; }, 60 * 3)) << "the attack event strikes";
  EXPECT_FLOAT_EQ(gunner_->HP(), kGunnerHP - zombie->_damage);
  ASSERT_TRUE(RunUntil([&] { return gunner_->IsDeath(); }, 60 * 60));
  EXPECT_EQ(survivors_->SurvivorsCount(), 0);
  // With nobody left it walks on to its next waypoint, and there stands, in and out of Idle.
  Frames(60 * 4);
  const Vec3 standing = zombie->Position();
  bool idled = false;
  // The state goes in and out of Idle from frame to frame, so one look could miss it; ten are
  // taken while the position must not change.
  for (int i = 0; i < 10; ++i, Frames(1)) idled = idled || State(zombie) == StateID::Z_Idle;
  EXPECT_TRUE(idled);
  EXPECT_EQ(zombie->Position(), standing);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(RouteWalkerTest, AShotLinksToItsEnemyWhichDiesOnceAndIsCountedOnce) {
  EnemyBase* zombie = Spawn();
  ASSERT_TRUE(zombie);
  Frames(30);
  Vec2 low, high;
  zombie->_headCollider->GetComponent<Collider>()->Bounds(low, high);
  const Vec3 head((low + high) / 2.0f, 0);
  ASSERT_EQ(ShootAt({head.x, head.y}), zombie) << "the head's hit box leads back to the zombie";

  EXPECT_EQ(zombie->GetHit(EnemyPart::HEAD, 100, head, {-1, 0, 0}, 1, DamageType::buttle), 1);
  // A hit that lands returns 1, and one on an enemy already dead returns -1.
  EXPECT_EQ(zombie->GetHit(EnemyPart::HEAD, 100, head, {-1, 0, 0}, 1, DamageType::buttle), -1);
  // No frame has run since the killing hit, so the hit boxes must stop answering at once and not
  // when the death state begins.
  EXPECT_FALSE(ShootAt({head.x, head.y})) << "a dead body takes no more shots";
  Frames(1);
  EXPECT_EQ(State(zombie), StateID::Z_Death);
  EXPECT_EQ(zombie->GetNode().GetComponent<Skeleton>()->CurrentAnimationName(), "Death_Head");
  EXPECT_EQ(enemies_->EnemyCount(), 0);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
  Frames(60);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1) << "counted once";

  // The Ref turns false once the node is destroyed, while the bare zombie pointer would dangle.
  // The looks come about 4 s and 6 s after the death, on either side of the 5 s.
  const Ref<Node> body = &zombie->GetNode();
  Frames(60 * 3);
  EXPECT_TRUE(body) << "the body lies a while";
  Frames(60 * 2);
  EXPECT_FALSE(body) << "and goes 5 s after its death";
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(RouteWalkerTest, TheKillingHitChoosesTheDeathAnimation) {
  struct Case {
    EnemyPart part;
    DamageType kind;
    Vec3 from;
    const char* animation;
  };
  const Case cases[] = {
      {EnemyPart::HEAD, DamageType::buttle, {0, 0, 0}, "Death_Head"},
      {EnemyPart::BODY, DamageType::buttle, {0, 0, 0}, "Death_Normal"},
      {EnemyPart::LEFT_UPPER_LEG, DamageType::buttle, {0, 0, 0}, "Death_Normal"},
      // Walking left it is mirrored: a blast from its right is behind it and flings it forward.
      {EnemyPart::BODY, DamageType::boom, {30, 0, 0}, "Death_BoomFront"},
      {EnemyPart::BODY, DamageType::boom, {-30, 0, 0}, "Death_BoomBack"},
      {EnemyPart::BODY, DamageType::Burn, {0, 0, 0}, "Walk"},
  };
  // Each case has a fresh zombie, given 20 frames to set off to the left. It is still near x 14,
  // so blasts at 30 and -30 lie clearly behind and before it. Fire shows "Walk" because the zombie
  // staggers on before it falls.
  for (const Case& c : cases) {
    EnemyBase* zombie = Spawn();
    Frames(20);
    zombie->GetHit(c.part, 1000, c.from, {-1, 0, 0}, 1, c.kind);
    Frames(1);
    EXPECT_EQ(zombie->GetNode().GetComponent<Skeleton>()->CurrentAnimationName(), c.animation)
        << NameOf(c.part) << " " << NameOf(c.kind);
  }
}

TEST_F(RouteWalkerTest, ABurningZombieStaggersToAndFroThenFalls) {
  auto* zombie = dynamic_cast<RouteWalkerZombie*>(Spawn());
  Frames(30);
  zombie->GetHit(EnemyPart::BODY, 1000, zombie->Position(), {0, 1, 0}, 1, DamageType::Burn);
  Frames(1);
  ASSERT_TRUE(zombie->deathState->isBurning);
  EXPECT_GE(zombie->_burningTime, 5);
  EXPECT_LE(zombie->_burningTime, 6);
  // The limits start inside out, so the first position seen replaces both.
  float left = 1e9f, right = -1e9f;
  RunUntil(
      [&] {
        left = std::min(left, zombie->Position().x);
        right = std::max(right, zombie->Position().x);
        return !zombie->deathState->isBurning;
      },
      60 * 7);
  // The wait above gives up after 7 s, longer than the longest burn of 6 s, and its result is not
  // looked at; this check tells whether the fire went out.
  EXPECT_FALSE(zombie->deathState->isBurning);
  EXPECT_GT(right - left, 1) << "it moves while it burns";
  EXPECT_EQ(zombie->GetNode().GetComponent<Skeleton>()->CurrentAnimationName(), "Death_Normal");
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
}

TEST_F(RouteWalkerTest, WithNoSurvivorLeftItStandsAtItsStart) {
  // He must be dead before the zombie spawns, so that its very first route step finds nobody.
  gunner_->GetHit(1000, DamageType::Scratch);
  ASSERT_TRUE(gunner_->IsDeath());
  EnemyBase* zombie = Spawn();
  // Its first route step finds nobody: Idle, which its wish to move leaves at once, and back.
  int idle = 0;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    idle += State(zombie) == StateID::Z_Idle;
  }
  // Idle and moving take turns, one frame each, so ten frames hold five of Idle.
  EXPECT_EQ(idle, 5);
  EXPECT_NEAR(zombie->Position().x, 14, 1e-4f);
}

TEST_F(RouteWalkerTest, TheSameSeedWalksTheSameWay) {
  // Each run opens the level anew and gives back plain numbers, so nothing compared later points
  // into a level that has been replaced.
  const auto run = [this](uint32_t seed) {
    Open(seed);
    std::vector<EnemyBase*> zombies;
    for (int i = 0; i < 3; ++i) {
      zombies.push_back(Spawn());
      Frames(40);
    }
    Frames(60 * 4);
    std::vector<float> state;
    for (EnemyBase* zombie : zombies) state.insert(state.end(), {zombie->Position().x, zombie->_speed});
    state.push_back(gunner_->HP());
    return state;
  };
  const std::vector<float> first = run(11);
  // The floats are compared exactly, with no tolerance: any draw or step that did not depend on
  // the seed alone would show here.
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first) << "the speeds are drawn";
}

}  // namespace
}  // namespace holdout
