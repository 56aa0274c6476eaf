// The enemy registry: spawning wave items, ids and spawn numbers, timed spawners, deaths and their
// counts, the kill-all and the out-of-map sweep.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/enemy_productor.h"
#include "enemies/walker_level.h"
#include "scene/engine.h"
#include "world/object_base.h"

namespace holdout {
namespace {

/// An enemy that reports its death the moment it dies, as a boss's kill hits make the others do.
class ReportingEnemy final : public EnemyBase {
 public:
  static void Describe(Schema<ReportingEnemy>& schema) { schema.Inherit<EnemyBase>(); }
  // The false says this is no derivative, so the death counts. The report is made while the damage
  // is still being dealt, which the kill-all test relies on: it runs no frames before it looks at
  // the counts.
  void OnDeath() override { EnemyManager::Instance()->EnemyDeath(this, false); }
};

class EnemyManagerTest : public support::WalkerLevel {
 protected:
  EnemyManagerTest() {
    // The name must be known before Bare adds the component. gtest builds a new fixture for each
    // test, so within one process the same name is registered again and again.
    ComponentTypes::Register<ReportingEnemy>("ReportingEnemy");
    Frames(20);  // the game manager's boot reads the enemy table
  }

  /// A bare enemy of the model alone, set up as the registry would, off the route.
  template <class T = ReportingEnemy>
  T* Bare(Vec3 at, EnemyType type = EnemyType::NORMAL_WOMAN_ZOMBIE) {
    // The node hangs under the registry's own node and gets its position before the component is
    // added, so the enemy is already in place when Init runs.
    Node* node = host_->GetEngine().CreateNode("Bare", &enemies_->GetNode());
    node->SetPosition(at);
    T* enemy = node->AddComponent<T>();
    EnemyData record = Walker(static_cast<int>(type));
    // Marker -1 stands for no start marker. When this returns the enemy is in the registry's list,
    // though ProductEnemy was never called.
    enemy->Init(Item(static_cast<int>(type), -1), record, true, 0, enemies_->enemyCountInWave);
    return enemy;
  }

  // Spawners do not show in EnemyCount, so they are counted by their components below the
  // registry's node.
  int Productors() const {
    std::vector<EnemyProductor*> found;
    enemies_->GetNode().GetComponentsInChildren(found, true);
    return static_cast<int>(found.size());
  }
};

TEST_F(EnemyManagerTest, IdsFollowSetUpsAndSpawnNumbersRestartEachWave) {
  std::vector<EnemyBase*> zombies;
  for (int i = 0; i < 3; ++i) zombies.push_back(Spawn());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zombies[static_cast<size_t>(i)]->ID(), i);
  EXPECT_EQ(enemies_->enemyCountInWave, 3);
  EXPECT_EQ(enemies_->LevelTotalEnemyCount, 3);

  // Three spawns took ids 0, 1 and 2 and brought both counts to 3. Only the wave's count goes back
  // to 0, so the fourth zombie is number 1 of its wave but has id 3.
  enemies_->ResetEnemyCountInWave();
  EnemyBase* next = Spawn();
  EXPECT_EQ(enemies_->enemyCountInWave, 1) << "spawn numbers restart";
  EXPECT_EQ(next->ID(), 3) << "ids do not";
}

TEST_F(EnemyManagerTest, ATimedSpawnerSpawnsItsCountAtItsIntervalsAndGoes) {
  ItemData spawner = Item(static_cast<int>(EnemyType::SIMPLE_ZOMBIE_PRODUCTOR));
  spawner.totalCount = 3;
  // The interval is one second, 60 frames: the zombies are due at about frames 1, 61 and 121. The
  // checks fall at frames 1, 61 and 123, the last with a little room for the spawner to go.
  spawner.baseInvoke = 1;
  enemies_->ProductEnemy(spawner, Walker());
  EXPECT_EQ(enemies_->EnemyCount(), 0) << "the spawner itself is no enemy";
  EXPECT_EQ(Productors(), 1);
  Frames(1);
  EXPECT_EQ(enemies_->EnemyCount(), 1) << "its first zombie at its first frame";
  Frames(60);
  EXPECT_EQ(enemies_->EnemyCount(), 2);
  Frames(62);
  EXPECT_EQ(enemies_->EnemyCount(), 3);
  EXPECT_EQ(Productors(), 0) << "gone once it made its count";
  // The spawner picks between the two common kinds, so the test accepts either for each zombie.
  for (int i = 0; i < 3; ++i) {
    const EnemyType kind = enemies_->GetEnemyByIndex(i)->_type;
    EXPECT_TRUE(kind == EnemyType::NORMAL_WOMAN_ZOMBIE || kind == EnemyType::NORMAL_MAN_ZOMBIE);
  }
  EXPECT_EQ(spawner.type, static_cast<int>(EnemyType::SIMPLE_ZOMBIE_PRODUCTOR))
      << "the item is left as it was";

  // The same item serves a second spawner. 120 frames are twice its interval, so a second zombie
  // would have shown: the three from before plus one make 4.
  spawner.totalCount = 0;
  enemies_->ProductEnemy(spawner, Walker());
  Frames(120);
  EXPECT_EQ(enemies_->EnemyCount(), 4) << "a count of 0 still spawns one";
  EXPECT_EQ(Productors(), 0);
}

TEST_F(EnemyManagerTest, ItemsThatCannotBeBuiltAreSkippedWhole) {
  const ItemData broken[] = {
      Item(5),                                                        // a kind without a template
      Item(static_cast<int>(EnemyType::TITAN_ZOMBIE_PRODUCTOR) + 1),  // a spawner kind that spawns nothing
      Item(-9),                                                       // no such special spawn
  };
  for (const ItemData& item : broken) enemies_->ProductEnemy(item, Walker(item.type));
  Frames(120);
  EXPECT_EQ(enemies_->EnemyCount(), 0);
  // An item that was added to the level's total but never built could never die, and the total
  // would stay ahead of the deaths.
  EXPECT_EQ(enemies_->LevelTotalEnemyCount, 0);
  EXPECT_EQ(enemies_->GetNode().ChildCount(), 0) << "nothing half built is left standing";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A wave's end waits for every item's death, so an enemy whose start marker is missing must still come:
// it starts where it is and can be killed.
TEST_F(EnemyManagerTest, AnEnemyWithoutItsStartMarkerStillComesAndCounts) {
  enemies_->ProductEnemy(Item(1, 7), Walker(1));
  ASSERT_EQ(enemies_->EnemyCount(), 1);
  EXPECT_EQ(enemies_->LevelTotalEnemyCount, 1);
  Frames(60);
  EnemyBase* zombie = enemies_->GetEnemyByIndex(0);
  ASSERT_NE(zombie, nullptr);
  zombie->GetHit(EnemyPart::HEAD, 100000, zombie->Position(), {-1, 0, 0}, 1, DamageType::buttle);
  // The walker gets frames in which to report its death, whereas ReportingEnemy reports within the
  // hit itself.
  Frames(2);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(EnemyManagerTest, DeathsAreCountedOnceDerivativesNotAndTheDestroyedLeave) {
  ReportingEnemy* first = Bare({0, 0, 0});
  ReportingEnemy* derivative = Bare({1, 0, 0});
  ReportingEnemy* destroyed = Bare({2, 0, 0});
  ASSERT_EQ(enemies_->EnemyCount(), 3);

  enemies_->EnemyDeath(first, false);
  EXPECT_EQ(enemies_->EnemyCount(), 3) << "a living enemy's report is refused";
  first->GetHit(EnemyPart::HEAD, 1000, {}, {}, 1, DamageType::buttle);  // reports itself
  enemies_->EnemyDeath(first, false);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1) << "a second report counts nothing";

  // Setting the fields by hand kills it without OnDeath, which would have reported it as an
  // ordinary death. The only report is then the one below, marked as a derivative's.
  derivative->_hp = 0;
  derivative->_isDeath = true;
  enemies_->EnemyDeath(derivative, true);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);

  Engine::Get().DestroyImmediate(&destroyed->GetNode());
  // The three left in different ways: the first by its own report, the derivative by a report that
  // was not counted, and the last by its node's destruction with no report at all.
  EXPECT_EQ(enemies_->EnemyCount(), 0);
}

TEST_F(EnemyManagerTest, TheKillAllReachesEveryEnemyThoughDeathsShortenTheList) {
  for (int i = 0; i < 5; ++i) Bare({static_cast<float>(i), 0, 0});
  // Each death takes its enemy out of the list during the walk. A plain forward index over 0 to 4
  // would hit 0, 2 and 4 and step over 1 and 3.
  enemies_->SendDamageToAllEnemy(10000, DamageType::buttle);
  EXPECT_EQ(enemies_->EnemyCount(), 0);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 5);
}

TEST_F(EnemyManagerTest, ATimeLimitedDepartureIsCountedAndHandsOverItsDraws) {
  EnemyBase* titan = Bare({0, 0, 0});
  const auto listed = [&] {
    const auto& all = ObjectBase::AllObjects();
    return std::any_of(all.begin(), all.end(), [&](const Ref<ObjectBase>& o) { return o == titan; });
  };
  ASSERT_TRUE(listed());
  // The enemy is still alive here. EnemyDeath would refuse it, but a departure by time limit is
  // taken and counted, and it leaves the object list in the same call.
  enemies_->EnemyDeathByTimeLimit(titan);
  EXPECT_EQ(enemies_->EnemyCount(), 0);
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
  EXPECT_FALSE(listed());
}

TEST_F(EnemyManagerTest, RangeQueriesMeasureOnTheRoadAndKeepTheEarlierOfTies) {
  EnemyBase* left = Bare({-2, 0, 0});
  EnemyBase* right = Bare({2, 0, 5});  // depth does not count
  // Both are 2 away along x, so the one set up first wins. With depth the right one would be about
  // 5.4 away and this would be no tie.
  EXPECT_EQ(enemies_->FindNearlyEnemy({0, 0, 0}, 10), left);
  EXPECT_EQ(enemies_->FindNearlyEnemy({0, 0, 0}, 0), nullptr);
  EXPECT_EQ(enemies_->FindNearlyEnemy({1.5f, 0, 0}, 10), right);
  EXPECT_EQ(enemies_->FindEnemys({0, 0, 0}, 2).size(), 0u) << "strictly nearer than the range";
  EXPECT_EQ(enemies_->FindEnemys({0, 0, 0}, 2.01f).size(), 2u);
  EXPECT_EQ(enemies_->FindEnemyByID(right->ID()), right);
  // The valid indices are 0 and 1; one past the end gives null.
  EXPECT_EQ(enemies_->GetEnemyByIndex(2), nullptr);
}

TEST_F(EnemyManagerTest, TheSweepRemovesOneStrayAtATimeAndSparesTheFloaters) {
  EnemyBase* floater = Bare({200, 0, 0}, EnemyType::FLOATER_ZOMBIE);
  EnemyBase* stray = Bare({150, 0, 0});
  EnemyBase* other = Bare({-150, 0, 0});
  EnemyBase* near = Bare({10, 0, 0});
  // 92 frames hold one sweep and twice that hold two. The floater is first in the list and
  // farthest out, yet the sweep passes it over and takes the stray, which was set up before the
  // other.
  Frames(92);
  EXPECT_TRUE(stray->IsDeath());
  EXPECT_FALSE(other->IsDeath()) << "one enemy a sweep";
  Frames(92);
  EXPECT_TRUE(other->IsDeath());
  EXPECT_FALSE(floater->IsDeath());
  EXPECT_FALSE(near->IsDeath());
}

TEST_F(EnemyManagerTest, ARecordedHitOrDeathIsAppliedToTheEnemyWithThatId) {
  EnemyBase* zombie = Bare({0, 0, 0});
  // With the death flag false the record only sets health and position, and the two given
  // coordinates leave depth at 0.
  enemies_->SetEnemyDeath(zombie->ID(), EnemyHitType::HEADSHOOT, {3, 1}, false, 0.5f, 0);
  EXPECT_FLOAT_EQ(zombie->HP(), 15);
  EXPECT_EQ(zombie->Position(), Vec3(3, 1, 0));
  enemies_->SetEnemyDeath(zombie->ID() + 1, EnemyHitType::HEADSHOOT, {0, 0}, true, 0, 0);
  EXPECT_FALSE(zombie->IsDeath()) << "another id";
  // A recorded blast death is replayed as a body hit.
  zombie->_bodyHitRate = 1;
  // The zombie still has 15 health, and the death flag must finish it whatever is left.
  enemies_->SetEnemyDeath(zombie->ID(), EnemyHitType::BOOMRIGHT, {0, 0}, true, 0, 0);
  EXPECT_TRUE(zombie->IsDeath());
  EXPECT_EQ(zombie->FinalBehitPart(), EnemyHitType::BODYSHOOT);
}

}  // namespace
}  // namespace holdout
