// The enemy model on its own: set-up from a wave item, the damage entry by part and kind, the shield,
// and the speed bands of the frame step.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/enemy_pointer.h"
#include "enemies/sheild_listener.h"
#include "enemies/walker_level.h"
#include "physics/box_collider.h"
#include "physics/rigidbody.h"
#include "scene/time.h"
#include "world/acceleration_bands.h"

namespace holdout {
namespace {

/// The model alone, driven by the shared frame step as the physics-driven enemies drive it.
class ModelEnemy final : public EnemyBase {
 public:
  // Adds no fields of its own to the schema, just those inherited from EnemyBase.
  static void Describe(Schema<ModelEnemy>& schema) { schema.Inherit<EnemyBase>(); }

 protected:
  void Update() override { BaseUpdate(); }
};

class EnemyBaseTest : public support::WalkerLevel {
 protected:
  // The types are registered by name here, before a test body adds any of these components.
  EnemyBaseTest() {
    ComponentTypes::Register<ModelEnemy>("ModelEnemy");
    ComponentTypes::Register<AccelerationBands>("AccelerationBands");
    ComponentTypes::Register<AccelerationBandsListener>("AccelerationBandsListener");
  }

  // Builds an enemy under the enemies' node and runs its set-up. The defaults give an ordinary
  // enemy of type 1 off any route. The arm and leg rates differ from the body's so that a loss of
  // health shows which rate was applied, and 1000 health leaves room for small hits.
  ModelEnemy* Make(int routeIndex = -1, int spawnNumber = 0, bool boss = false, int type = 1) {
    Node* node = host_->GetEngine().CreateNode("Model", &enemies_->GetNode());
    auto* enemy = node->AddComponent<ModelEnemy>();
    enemy->_isBoss = boss;
    enemy->_bodyHitRate = 1;
    enemy->_ArmHitRate = 0.8f;
    enemy->_LegHitRate = 0.5f;
    EnemyData record = Walker(type);
    record.MaxHp = 1000;
    enemy->Init(Item(type, routeIndex), record, true, 0, spawnNumber);
    return enemy;
  }
};

TEST_F(EnemyBaseTest, SetUpTakesTheRecordTheDrawOrderAndTheBossGate) {
  ModelEnemy* offRoute = Make(-1, 0);
  EXPECT_EQ(offRoute->_baseOrderCount, -30000);
  EXPECT_FLOAT_EQ(offRoute->HP(), 1000);
  // The speed is drawn at random during set-up, so the test can check its range but not an exact
  // value.
  EXPECT_GE(offRoute->_speed, 1.8f);
  EXPECT_LE(offRoute->_speed, 2);
  EXPECT_EQ(offRoute->GetSelfRandomList()->size(), 1u) << "the speed is the model's one recorded draw";
  EXPECT_TRUE(offRoute->readyToWork);

  // The layer has to be changed before the enemy is made, because set-up works out the draw order.
  // With layer 2 and spawn number 3 the order is -19700, which is 10300 above the off-route
  // enemy's -30000.
  level_->Find("EnemyRoutePoints/Start0")->GetComponent<EnemyStartPoint>()->StartLayer = 2;
  EXPECT_EQ(Make(0, 3)->_baseOrderCount, -19700);

  EXPECT_TRUE(Make(-1, 0, true, static_cast<int>(EnemyType::BLURMAN_BOSS_LEVEL2))->readyToWork)
      << "a boss without a warning";
  ModelEnemy* boss = Make(-1, 0, true, static_cast<int>(EnemyType::BLURMAN_BOSS));
  EXPECT_FALSE(boss->readyToWork) << "waits for the warning to close";
  // A hit refused by the gate returns 0, the same as a hit that is survived; -1 is kept for an
  // enemy already dead.
  EXPECT_EQ(boss->GetHit(EnemyPart::HEAD, 50, {}, {}, 1, DamageType::buttle), 0);
  EXPECT_FLOAT_EQ(boss->HP(), 1000) << "and takes no damage till then";
}

TEST_F(EnemyBaseTest, HitsLowerHealthByPartAndKind) {
  struct Case {
    EnemyPart part;
    DamageType kind;
    bool boss;
    EnemyType type;
    float loss;
  };
  // Each hit is 10 points. A shoulder counts as an arm, 10 * 0.8 = 8, a foot as a leg, 10 * 0.5 =
  // 5, and the pelvis as the body. An explosion takes 15 times its damage from the first boss,
  // 150, and half of that from the second, 75, but the plain 10 from an ordinary enemy.
  const Case cases[] = {
      {EnemyPart::HEAD, DamageType::buttle, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 10},
      {EnemyPart::PELVIS, DamageType::buttle, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 10},
      {EnemyPart::LEFT_SHOULDER, DamageType::physicsBullet, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 8},
      {EnemyPart::RIGHT_FOOT, DamageType::SuvivorButtle, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 5},
      {EnemyPart::ROPE, DamageType::buttle, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 0},
      {EnemyPart::BODY, DamageType::boom, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 10},
      {EnemyPart::BODY, DamageType::boom, true, EnemyType::BLURMAN_BOSS_LEVEL2, 150},
      {EnemyPart::BODY, DamageType::boom, true, EnemyType::NAZI_TITAN_ZOMBIE_STEP2, 75},
      {EnemyPart::BODY, DamageType::Burn, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 10},
      {EnemyPart::BODY, DamageType::Scratch, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 0},
      {EnemyPart::BODY, DamageType::Self, false, EnemyType::NORMAL_WOMAN_ZOMBIE, 0},
  };
  for (const Case& c : cases) {
    ModelEnemy* enemy = Make(-1, 0, c.boss, static_cast<int>(c.type));
    // Opens the gate by hand, so that a boss still waiting for its warning does not swallow the
    // hit and show a loss of 0.
    enemy->readyToWork = true;
    // The result is 0 for every row, since no loss comes near 1000 health; hits that do no damage
    // return it as well.
    EXPECT_EQ(enemy->GetHit(c.part, 10, {}, {1, 0, 0}, 1, c.kind), 0);
    EXPECT_FLOAT_EQ(1000 - enemy->HP(), c.loss) << NameOf(c.part) << " " << NameOf(c.kind);
  }
}

TEST_F(EnemyBaseTest, TheKillingHitNamesTheDeathAndLaterHitsAreRefused) {
  const std::pair<EnemyPart, EnemyHitType> cases[] = {{EnemyPart::HEAD, EnemyHitType::HEADSHOOT},
                                                      {EnemyPart::BODY, EnemyHitType::BODYSHOOT},
                                                      {EnemyPart::RIGHT_ARM, EnemyHitType::ARMSHOOT},
                                                      {EnemyPart::LEFT_LOWER_LEG, EnemyHitType::LEGSHOOT}};
  for (const auto& [part, death] : cases) {
    ModelEnemy* enemy = Make();
    // 5000 kills through any of these parts: even at the leg rate it is 5000 * 0.5 = 2500 against
    // 1000 health. The killing hit returns 1, and the same hit repeated returns -1.
    EXPECT_EQ(enemy->GetHit(part, 5000, {}, {1, 0, 0}, 1, DamageType::buttle), 1);
    EXPECT_EQ(enemy->FinalBehitPart(), death);
    EXPECT_EQ(enemy->GetHit(part, 5000, {}, {1, 0, 0}, 1, DamageType::buttle), -1);
  }
  // Without a skeleton the facing is the root's scale against its scale at set-up.
  ModelEnemy* blasted = Make();
  Node* centre = host_->GetEngine().CreateNode("WeightCenter", &blasted->GetNode());
  blasted->WeightCenter = centre;
  // Set after Init, so the test itself decides which way the enemy faces when the blast's side,
  // left or right, is worked out.
  blasted->startScaleX = 1;
  blasted->GetHit(EnemyPart::BODY, 5000, {3, 0, 0}, {}, 1, DamageType::boom);
  EXPECT_EQ(blasted->FinalBehitPart(), EnemyHitType::BOOMRIGHT);

  ModelEnemy* riding = Make();
  riding->_isCarring = true;
  // One point of damage keeps the rider alive, so what is checked is the stored hit kind, turned
  // from physicsBullet into buttle.
  riding->GetHit(EnemyPart::BODY, 1, {}, {1, 0, 0}, 1, DamageType::physicsBullet);
  EXPECT_EQ(riding->_hitType, DamageType::buttle) << "a rider is not pushed";
}

TEST_F(EnemyBaseTest, ABossDeathKillsTheRestAtOnceAndLeavesItselfLater) {
  ModelEnemy* boss = Make(-1, 0, true, static_cast<int>(EnemyType::BLURMAN_BOSS_LEVEL2));
  ModelEnemy* other = Make();
  boss->GetHit(EnemyPart::HEAD, 5000, {}, {}, 1, DamageType::buttle);
  // The other enemy is checked straight after this call, with no frame in between, so its death
  // has to happen inside the call.
  boss->SelfDeath();
  EXPECT_TRUE(other->IsDeath());
  Frames(60 * 2);
  EXPECT_EQ(enemies_->EnemyCount(), 2) << "the rest are dead, not yet reported";
  // With the 120 frames before, this makes 182, just past the 180 that three seconds take at 60
  // frames a second.
  Frames(60 * 1 + 2);
  EXPECT_EQ(enemies_->FindEnemyByID(boss->ID()), nullptr) << "the boss reports itself 3 s later";
  // Two enemies are dead by now but one death is counted, as the count follows the reports and not
  // the deaths.
  EXPECT_EQ(enemies_->TotalDeathEnemyCount, 1);
}

TEST_F(EnemyBaseTest, AShotShieldLosesExactlyTheDamageAndFallsOffWhenBroken) {
  Node* node = host_->GetEngine().CreateNode("Shielded", &enemies_->GetNode());
  Node* shield = host_->GetEngine().CreateNode("Shied", node);
  shield->AddComponent<BoxCollider>();
  shield->AddComponent<BoxCollider>()->SetEnabled(false);
  auto* enemy = node->AddComponent<ModelEnemy>();
  // The shield and its share must be in place before Init, which derives the shield's health from
  // the record: 100 * 0.5 = 50.
  enemy->Shied = shield;
  enemy->ShiedHPPercent = 0.5f;
  EnemyData record = Walker();
  record.MaxHp = 100;
  enemy->Init(Item(1, -1), record, true, 0, 0);
  EXPECT_FLOAT_EQ(enemy->currShiedHP, 50);

  // The test adds no listener itself; set-up puts it on the shield node, and hits on the shield
  // reach the enemy through it.
  SheildListener* relay = shield->GetComponent<SheildListener>();
  ASSERT_TRUE(relay);
  relay->ShieldGetHit(20);
  EXPECT_FLOAT_EQ(enemy->currShiedHP, 30);
  EXPECT_FLOAT_EQ(enemy->HP(), 100);
  // Brings the shield from 30 to exactly 0, which already counts as broken.
  relay->ShieldGetHit(30);
  EXPECT_FALSE(shield->ActiveSelf()) << "broken, it leaves the enemy";
  // The falling piece keeps the shield's name but hangs from the enemies' node instead of the
  // enemy, and has a Rigidbody so that physics can move it.
  Node* fallen = enemies_->GetNode().Find("Shied");
  ASSERT_TRUE(fallen);
  EXPECT_TRUE(fallen->GetComponent<Rigidbody>());
  Frames(60 * 4);
  EXPECT_FALSE(enemies_->GetNode().Find("Shied")) << "and its copy fades away";
}

TEST_F(EnemyBaseTest, APointerFollowsItsEnemyAndGoesWhenItDies) {
  ModelEnemy* enemy = Make();
  Node* centre = host_->GetEngine().CreateNode("WeightCenter", &enemy->GetNode());
  centre->SetPosition({20, 5, 0});
  enemy->WeightCenter = centre;
  Node* holder = host_->GetEngine().CreateNode("Pointer", level_);
  holder->SetPosition({4, 5, 0});
  Node* arrow = host_->GetEngine().CreateNode("Arrow", holder);
  // Starts 2 units from the holder, so the 1.6 measured below shows that the pointer moved the
  // arrow.
  arrow->SetLocalPosition({0, 2, 0});
  Node* near = host_->GetEngine().CreateNode("Near", holder);
  auto* pointer = holder->AddComponent<EnemyPointer>();
  pointer->pointer = arrow;
  pointer->pointer2 = near;
  pointer->Enemy = enemy;
  pointer->needPointer = true;
  Frames(2);
  EXPECT_NEAR(holder->Euler().z, 90, 0.5f) << "the angle between up and the enemy's line to the camera";
  EXPECT_NEAR(glm::distance(arrow->Position(), holder->Position()), 1.6f, 1e-3f) << "a far enemy: full reach";
  EXPECT_TRUE(arrow->ActiveSelf());

  pointer->needPointer = false;
  // The Ref turns false once the node is destroyed, whereas the raw holder pointer would dangle
  // and must not be read after the kill.
  const Ref<Node> gone = holder;
  enemy->GetHit(EnemyPart::HEAD, 5000, {}, {}, 1, DamageType::buttle);
  Frames(1);
  EXPECT_FALSE(gone) << "it goes with its enemy, pointing or not";
}

TEST_F(EnemyBaseTest, ABandChangesSpeedEvenWithoutSpritesToTint) {
  Node* band = host_->GetEngine().CreateNode("Band", level_);
  // The band's 2 by 2 box spans x from 4 to 6 and y from -0.5 to 1.5. The enemy is placed at (5,
  // 0.2), inside it, and later at x = -5, well outside.
  band->SetPosition({5, 0.5f, 0});
  auto* bands = band->AddComponent<AccelerationBands>();
  bands->SpeedRate = 1.5f;
  band->AddComponent<AccelerationBandsListener>()->SetOwner(bands);
  band->AddComponent<BoxCollider>()->SetSize({2, 2});
  // As a trigger the box reports overlaps without blocking the enemy.
  band->GetComponent<BoxCollider>()->SetTrigger(true);

  ModelEnemy* enemy = Make();
  // A kinematic body is not pulled down by gravity, so the enemy stays at the height the test
  // gives it.
  enemy->GetNode().AddComponent<Rigidbody>()->SetType(BodyType::Kinematic);
  enemy->GetNode().AddComponent<BoxCollider>()->SetSize({0.8f, 0.3f});
  enemy->GetNode().SetPosition({5, 0.2f, 0});
  // The rate eases towards 1.5 instead of jumping there, hence the three seconds of frames and the
  // tolerance in the check.
  Frames(60 * 3);
  EXPECT_TRUE(enemy->_isAccing);
  EXPECT_NEAR(enemy->_bandsSpeedRate, 1.5f, 0.05f);

  enemy->GetNode().SetPosition({-5, 0.2f, 0});
  Frames(60 * 2);
  EXPECT_FALSE(enemy->_isAccing);
  EXPECT_NEAR(enemy->_bandsSpeedRate, 1, 0.02f) << "eased back twice as fast";
  // The model has no sprites, so this also shows that tinting it inside the band logged no fault.
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
