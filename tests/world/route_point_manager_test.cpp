/*
 * Checks the registry through which markers in a level are found by kind, index or distance. Tests
 * place markers under a holder, then ask for the registry, which collects what is active at that
 * moment; markers made later join through their own Init. From there the tests follow a marker's
 * life: lookup, removal, and leaving when the prop or survivor it guards dies. The last test
 * covers the random places and jump powers that markers draw.
 */
#include "world/route_point_manager.h"

#include "world/enemy_attack_point.h"
#include "world/enemy_start_point.h"
#include "world/jump_fall_point.h"
#include "world/prop_base.h"
#include "world/survivor_base.h"
#include "world_fixture.h"

namespace holdout::test {
namespace {

/// A barricade that falls to the first blow.
class Barricade final : public PropBase {
 public:
  static void Describe(Schema<Barricade>&) {}
  // Part and damage type make no difference, so _currHp alone decides how many blows it takes: at
  // 1, two blows of 0.5.
  void GetHit(EnemyPart, float damage, DamageType) override { _currHp -= damage; }
};

class RoutePointManagerTest : public WorldFixture {
 protected:
  // The first call in a test triggers the collection, so markers must be in place before it, or be
  // registered afterwards with Init.
  RoutePointManager* Registry() { return RoutePointManager::Instance(); }
};

TEST_F(RoutePointManagerTest, LookupsTakeTheFirstRegisteredMatchAndCompareStrictly) {
  Node* holder = MarkerHolder();
  AddMarker<EnemyStartPoint>(holder, "Early", {0, 0, 0}, 4);
  AddMarker<EnemyStartPoint>(holder, "Late", {10, 0, 0}, 4);
  Node* hidden = &AddMarker<EnemyStartPoint>(holder, "Hidden", {0, 0, 0}, 7)->GetNode();
  hidden->SetActive(false);
  AddMarker<NGPoint>(holder, "Tutorial", {0, 0, 0})->GetNode().SetActive(false);
  // The point is chosen while the marker is inactive, so it is already set when the marker wakes.
  // The lookup below finds it under index 3.
  holder->Find("Tutorial")->GetComponent<NGPoint>()->currNGPoint = NGPointIndex::Oil_Point_2;
  holder->Find("Tutorial")->SetActive(true);

  // The registry sets itself up from the level's holder on first use.
  RoutePointManager* registry = Registry();
  ASSERT_NE(registry, nullptr);
  // Early and Late share index 4, and the one registered first is returned.
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyStartPoint, 4), holder->Find("Early"));
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyStartPoint, 7), nullptr)
      << "inactive markers never register";
  EXPECT_TRUE(Logged("GetPoint failed! at type :EnemyStartPoint , index :7"));
  EXPECT_EQ(registry->GetPoint(RoutePointType::NGPoint, 3), holder->Find("Tutorial"));
  EXPECT_TRUE(holder->Find("Late")->GetComponent<CircleCollider>()->IsTrigger());

  struct Case {
    Vec3 pos;
    float range;
    const char* near;   // GetPointByDistance
    const char* right;  // GetPointByDistanceRigtht: the marker must lie left of pos
  };
  // Distances are taken in x and y only: from (3, 4) to Early is exactly 5. At (9, 0) Late is just
  // 1 away and Early 9, yet Early is returned, so these lookups mean the first within range, not
  // the nearest.
  const Case cases[] = {
      {{3, 4, 9}, 5, nullptr, nullptr},      // exactly at the range: z is ignored, and 5 is not below 5
      {{3, 4, 9}, 5.01f, "Early", "Early"},  //
      {{0, 1, 0}, 2, "Early", nullptr},      // the same x is not left of it
      {{9, 0, 0}, 20, "Early", "Early"},     // the first registered wins ties and near misses alike
      {{12, 0, 0}, 3, "Late", "Late"},
  };
  for (const Case& c : cases) {
    const RoutePointBase* near =
        registry->GetPointByDistance(RoutePointType::EnemyStartPoint, c.range, c.pos);
    const RoutePointBase* right =
        registry->GetPointByDistanceRigtht(RoutePointType::EnemyStartPoint, c.range, c.pos);
    // A miss is turned into the name "none", so that null results and found markers go through the
    // same comparison.
    EXPECT_EQ(near ? near->GetNode().Name() : "none", c.near ? c.near : "none") << c.pos.x << "," << c.pos.y;
    EXPECT_EQ(right ? right->GetNode().Name() : "none", c.right ? c.right : "none")
        << c.pos.x << "," << c.pos.y;
  }
}

TEST_F(RoutePointManagerTest, IdsOnlyGrowAndAMarkerRegistersOnce) {
  Node* holder = MarkerHolder();
  EnemyStartPoint* first = AddMarker<EnemyStartPoint>(holder, "First", {0, 0, 0}, 1);
  AddMarker<EnemyStartPoint>(holder, "Second", {0, 0, 0}, 2);
  RoutePointManager* registry = Registry();
  // A second registration is refused with -1 and a log line.
  EXPECT_EQ(registry->AddPoint(first), -1);
  EXPECT_TRUE(Logged("routePoint First has been added"));

  registry->RemovePoint(first);
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyStartPoint, 1), nullptr);
  // A marker made at run time has its kind at once and takes the next number, not the freed one.
  Node* station = engine_->CreateNode("Station", holder);
  EnemyStartPoint* late = station->AddComponent<EnemyStartPoint>();
  // The index 3 and start layer 2 are set before Init, so the marker registers under its final
  // index.
  late->ChangeToStation(nullptr, 3, 2);
  late->Init();
  // After one removal and one addition the registry holds two markers, yet the new ID is 2:
  // numbers do not follow the count, and an old ID cannot come to mean another marker.
  EXPECT_EQ(late->ID(), 2);
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyStartPoint, 3), station);
  EXPECT_EQ(registry->GetAllPoint(RoutePointType::EnemyStartPoint).size(), 2u);
  EXPECT_TRUE(late->IsStation() && late->NeedWait());
  EXPECT_EQ(late->StartLayer, 2);
}

TEST_F(RoutePointManagerTest, AttackMarkersLeaveWhenWhatTheyGuardDies) {
  Node* holder = MarkerHolder();
  EnemyAttackPoint* guarded = AddMarker<EnemyAttackPoint>(holder, "Barricade", {0, 0, 0}, 2);
  EnemyAttackPoint* survivors = AddMarker<EnemyAttackPoint>(holder, "Survivor", {1, 0, 0}, 1);
  Node* props = engine_->CreateNode("Props");
  // Two props separate the two ways to die: struck is hit through its marker, blown is hit
  // directly and its marker is not told.
  auto* blown = engine_->CreateNode("Blown", props)->AddComponent<Barricade>();
  auto* struck = engine_->CreateNode("Struck", props)->AddComponent<Barricade>();
  auto* survivor = engine_->CreateNode("Gunner")->AddComponent<SurvivorBase>();
  survivor->_hp = survivor->_maxHP = 20;
  struck->_currHp = 1;
  guarded->PropOwner = struck;
  survivors->SurvivorOwner = survivor;
  RoutePointManager* registry = Registry();

  // The barricade's marker is nearer, at distance 0 against 1, but it has no survivor as owner.
  EXPECT_EQ(registry->GetSurvivorPointByDistance(5, {0, 0, 0}), survivors) << "a prop's marker is skipped";
  guarded->GetHit(0.5f);
  EXPECT_FALSE(guarded->OwnerIsDeath());
  // The second half blow brings the prop from 0.5 to 0. The marker passes the blow on itself, so
  // it can check its owner and unregister within the same call.
  guarded->GetHit(0.5f);
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyAttackPoint, 2), nullptr) << "leaves in the killing blow";
  EXPECT_FALSE(holder->Find("Barricade")->GetComponent<CircleCollider>()->Enabled());

  // Owners that die otherwise are noticed at the marker's next frame.
  guarded = AddMarker<EnemyAttackPoint>(holder, "Other", {0, 0, 0}, 3);
  guarded->PropOwner = blown;
  // The registry is already set up, so this marker has to register itself.
  guarded->Init();
  survivors->GetHit(25);
  EXPECT_TRUE(survivor->IsDeath());
  blown->GetHit(EnemyPart::BODY, 1, DamageType::boom);
  // The owner is dead but the marker is still found, so code that looks up a marker between frames
  // must allow for a dead owner.
  EXPECT_NE(registry->GetPoint(RoutePointType::EnemyAttackPoint, 3), nullptr);
  engine_.Frames(1);
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyAttackPoint, 3), nullptr);
  EXPECT_EQ(registry->GetPoint(RoutePointType::EnemyAttackPoint, 1), nullptr);
  EXPECT_NE(holder->Find("Survivor"), nullptr) << "the marker goes, its object stays";
}

TEST_F(RoutePointManagerTest, MarkersDrawTheirPlacesAndPowersOnTheirOwnRecord) {
  Node* holder = MarkerHolder();
  auto* jump = AddMarker<JumpFallPoint>(holder, "Jump", {0, 0, 0});
  auto* box = AddMarker<SpecialEnemyStartPoint>(holder, "Box", {0, 0, 0});
  box->StartPoint = engine_->CreateNode("From", &box->GetNode());
  box->EndPoint = engine_->CreateNode("To", &box->GetNode());
  box->StartPoint->SetPosition({2, 1, 3});
  box->EndPoint->SetPosition({4, 1.5f, 0});
  Registry();

  jump->IsThird = true;  // without IsSecond: the first power plus drawn offsets
  // With x power 3 and an offset of up to 1, the result lies in 3 to 4. No y offset is set, so y
  // stays exactly 5.
  jump->JumpPower = {3, 5};
  jump->OffsetX = 1;
  const Vec2 power = jump->GetJumpPower();
  EXPECT_GE(power.x, 3);
  EXPECT_LE(power.x, 4);
  EXPECT_EQ(power.y, 5);
  // Each marker counts its own draws. One jump takes two, even though y did not vary, and a change
  // in that number would shift the draws that follow.
  EXPECT_EQ(jump->RandomIndex(), 2);

  const Vec3 place = box->GetRandomPos();
  // x and y are drawn between the two ends, while z is taken from StartPoint: 3, not the 0 of
  // EndPoint. That makes two draws again.
  EXPECT_TRUE(place.x >= 2 && place.x <= 4 && place.y >= 1 && place.y <= 1.5f && place.z == 3);
  EXPECT_EQ(box->RandomIndex(), 2);
  // The special marker registers under the ordinary start kind, so lookups for that kind can
  // return it.
  EXPECT_EQ(box->Type(), RoutePointType::EnemyStartPoint);
}

}  // namespace
}  // namespace holdout::test
