/*
 * Checks how survivors lose, regain and report health, how their manager picks among them, and how
 * a vehicle stands in for its owner. The fixture creates the manager first and hangs each survivor
 * under it, recording the survivor's hit events by order of creation. Blows then go in directly or
 * through the vehicle's hit box, and the tests compare health, events and log lines. The vehicle
 * tests extend the same fixture and need a survivor before the vehicle, which takes its owner from
 * the manager.
 */
#include "world/survivor_base.h"

#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "scene/time.h"
#include "world/survivor_car.h"
#include "world/survivor_hit_listener.h"
#include "world/survivor_mananger.h"
#include "world_fixture.h"

namespace holdout::test {
namespace {

class SurvivorTest : public WorldFixture {
 protected:
  SurvivorTest() { manager_ = engine_->CreateNode("SurvivorMananger")->AddComponent<SurvivorMananger>(); }

  /// A survivor of `health` at `position`, set up from a level record and listened to.
  SurvivorBase* Survivor(const Vec3& position = {0, 0, 0}, float health = 20) {
    // The number in the name is the survivor's index in hits_, so Survivor0 reports into hits_[0].
    Node* node = engine_->CreateNode("Survivor" + std::to_string(hits_.size()), &manager_->GetNode());
    node->SetPosition(position);
    auto* survivor = node->AddComponent<SurvivorBase>();
    // Health, maximum and lowest mark start equal, so a percentage is counted from full health
    // unless a test changes one of them afterwards.
    survivor->_hp = survivor->_maxHP = survivor->MinHP = health;
    survivor->Init(SurvivorData{});
    hits_.emplace_back();
    // The index is captured instead of a reference to the inner vector, because hits_ may move its
    // elements when a later survivor is added.
    survivor->HitHandler.Add(*node, [this, index = hits_.size() - 1](Object&, const PlayerEventArgs& e) {
      hits_[index].push_back(e.HpPercent);
    });
    return survivor;
  }

  SurvivorMananger* manager_ = nullptr;
  std::vector<std::vector<float>> hits_;  // each survivor's hit events, by creation
};

TEST_F(SurvivorTest, DeathIsFinalAndReportedOnce) {
  SurvivorBase* gunner = Survivor();
  // 25 against 20 stops at 0 instead of going to -5, and the one event carries 0.
  gunner->GetHit(25, DamageType::Scratch);
  EXPECT_EQ(gunner->HP(), 0);
  EXPECT_EQ(gunner->MinHP, 0);
  EXPECT_TRUE(gunner->IsDeath());
  EXPECT_EQ(manager_->SurvivorsCount(), 0);
  EXPECT_EQ(hits_[0], std::vector<float>{0});

  // Cleared so that the next check can only pass through the second blow.
  game_->hasBeHit = false;
  gunner->GetHit(5, DamageType::Scratch);
  EXPECT_TRUE(game_->hasBeHit) << "a blow counts even on the dead";
  EXPECT_TRUE(Logged("Survivor0 has dead!"));
  EXPECT_EQ(hits_[0].size(), 1u);
  // Reporting the same death again only logs: the living count is already 0, and the total still
  // includes the dead.
  manager_->SurvivorDeath(gunner);
  EXPECT_TRUE(Logged("Survivor0 is not in _currAliveSurvivors"));
  EXPECT_EQ(manager_->SurvivorsTotalCount(), 1);
}

TEST_F(SurvivorTest, HealthRegrowsOnlyTwoSecondsAfterTheLastBlow) {
  SurvivorBase* survivor = Survivor();
  survivor->GetHit(10, DamageType::Scratch);
  auto frames = [&](float seconds) {
    // Recovery is called by hand once a frame, at 60 frames a second.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine_.Frames(1);
      survivor->HPRecovery();
    }
  };
  frames(1);
  // This blow comes one second after the first and starts the wait anew. The next 1.95 seconds end
  // just short of two, although almost three have passed since the first blow.
  survivor->GetHit(2, DamageType::Scratch);
  frames(1.95f);
  EXPECT_EQ(survivor->HP(), 8);
  frames(0.1f);
  EXPECT_GT(survivor->HP(), 8);
  // Six frames at 0.3 % of 20 add at most 0.36, so health may not pass 8.36. Fewer steps are
  // likely, as part of the time completes the wait.
  EXPECT_LE(survivor->HP(), 8 + 6 * 20 * 0.003f + 1e-4f) << "0.3 % of the maximum a frame";
  // The lowest mark does not rise with recovery.
  EXPECT_EQ(survivor->MinHP, 8);
}

TEST_F(SurvivorTest, InAReplayTheRecordMovesHealthNotTheBlows) {
  SurvivorBase* survivor = Survivor();
  globals_->IsReplay = true;
  // A value other than 0 shows that the blow resets the timer even though it takes no health.
  survivor->_beHitTimer = 5;
  survivor->GetHit(15, DamageType::Scratch);
  EXPECT_EQ(survivor->HP(), 20);
  EXPECT_EQ(hits_[0], std::vector<float>{1});
  EXPECT_EQ(survivor->_beHitTimer, 0);
  survivor->SetHPPercent(0.25f);
  EXPECT_EQ(survivor->HP(), 5);
}

TEST_F(SurvivorTest, TheManagerAnswersWhoIsNearAndWhoIsLeft) {
  SurvivorBase* first = Survivor({-3, 0, 0});
  SurvivorBase* second = Survivor({3, 0, 0}, 40);
  std::vector<float> wins;
  second->WinHandler.Add(*second, [&](Object&, const PlayerEventArgs& e) { wins.push_back(e.HpPercent); });

  // Both stand equally far from (0, 5), so only a strictly smaller distance may replace the
  // current choice.
  EXPECT_EQ(manager_->GetNearlySurvivor({0, 5, 0}), first) << "a tie keeps the first made";
  EXPECT_EQ(manager_->GetNearlySurvivor({2, 0, 0}), second);
  EXPECT_EQ(manager_->GetNearlySurvivor({60000, 0, 0}), nullptr) << "50000 and more away is never near";
  EXPECT_EQ(manager_->CheckCatch(3, {0, 0, 0}), nullptr) << "exactly at reach is not caught";
  // Both survivors are 3 away and within 3.01; the first is returned.
  EXPECT_EQ(manager_->CheckCatch(3.01f, {0, 0, 0}), first);
  EXPECT_EQ(manager_->FindSurvivors({0, 0, 0}, 4).size(), 2u);
  EXPECT_EQ(manager_->GetSurvivorByIndex(1), second);
  EXPECT_EQ(manager_->GetSurvivorByIndex(2), nullptr);
  EXPECT_EQ(manager_->GetSurvivorByIndex(-1), nullptr);

  first->GetHit(30, DamageType::Scratch);
  manager_->UpdateMinHP();
  // The mean of the lowest marks in percent: (0 + 100) / 2 = 50. The dead survivor still counts.
  EXPECT_EQ(game_->SurvivorMinHP, 50) << "one at 0, one never hit";
  // Indices run over the living, so a death moves later survivors down by one; an index must not
  // be kept across a death.
  EXPECT_EQ(manager_->GetSurvivorByIndex(0), second) << "the living, in order";
  manager_->GetWin();
  // The survivor is at full health, yet the win event carries 0, so listeners cannot read health
  // from it.
  EXPECT_EQ(wins, std::vector<float>{0});
}

TEST_F(SurvivorTest, WithoutSurvivorsTheLowestHealthIsZero) {
  // A leftover value shows that an empty list writes 0 instead of leaving the field alone.
  game_->SurvivorMinHP = 70;
  manager_->UpdateMinHP();
  EXPECT_EQ(game_->SurvivorMinHP, 0);
}

/// A parked vehicle owned by the first survivor, its health bar and one sprite that flashes.
class VehicleTest : public SurvivorTest {
 protected:
  SurvivorCar* Car(bool needLockHP) {
    Node* node = engine_->CreateNode("Car", &manager_->GetNode());
    Node* bar = engine_->CreateNode("Fill", node);
    Node* hitBox = engine_->CreateNode("HitBox", node);
    auto* car = node->AddComponent<SurvivorCar>();
    car->needLockHP = needLockHP;
    car->Slider = bar;
    car->ColorSlider = bar->AddComponent<SpriteRenderer>();
    car->Clips = {node->AddComponent<SpriteRenderer>()};
    car->CarHitListener = hitBox;
    // The parts are wired before this frame, after which the vehicle has its owner and the hit box
    // its SurvivorHitListener. Neither is set here.
    engine_.Frames(1);
    return car;
  }
};

TEST_F(VehicleTest, ALockedVehicleHoldsItsOwnerAtHalfUnlessTheBlowKills) {
  struct Case {
    float health, blow, hp;
    bool dead;
    float bar;
  };
  // With a maximum of 20 the lock holds at 10. The first blow leaves 20 - 15 = 5, so the bar shows
  // 5 / 20 = 0.25 before health goes back up to 10. In the second case death is decided at 0, and
  // the later 10 does not undo it. At 15 the lock has nothing to do.
  const Case cases[] = {
      {20, 15, 10, false, 0.25f},  // held at half; the bar shows the blow, not the lock
      {10, 10, 10, true, 0},       // the lock does not bring the dead back
      {20, 5, 15, false, 0.75f},
  };
  for (const Case& c : cases) {
    engine_->DestroyImmediate(&manager_->GetNode());  // a fresh scene's manager for each case
    manager_ = engine_->CreateNode("SurvivorMananger")->AddComponent<SurvivorMananger>();
    SurvivorBase* owner = Survivor({0, 0, 0}, c.health);
    // Survivor() made the maximum equal to the health; without this the second case would have its
    // half at 5.
    owner->_maxHP = 20;
    SurvivorCar* car = Car(true);
    ASSERT_EQ(car->Owner.Get(), owner);
    // The blow enters at the hit box and reaches the owner from there, the path an attack on the
    // vehicle takes.
    car->CarHitListener->GetComponent<SurvivorHitListener>()->GetHit(c.blow);
    EXPECT_EQ(owner->HP(), c.hp) << c.health << " hit for " << c.blow;
    EXPECT_EQ(owner->IsDeath(), c.dead);
    EXPECT_FLOAT_EQ(car->Slider->LocalScale().x, c.bar);
    // Exactly 0.25 already takes the unhealthy colour, as the first case shows.
    EXPECT_EQ(car->ColorSlider->GetColor(),
              Tools::HexToColor(c.bar > 0.25f ? DataManager::HEALTH_HPBAR_COLOR
                                              : DataManager::UNHEALTH_HPBAR_COLOR));
  }
}

TEST_F(VehicleTest, AStillVehicleFlashesRedAndFadesBack) {
  SurvivorBase* owner = Survivor();
  SurvivorCar* car = Car(false);
  owner->GetHit(2, DamageType::Scratch);
  SpriteRenderer* sprite = car->Clips[0].Get();
  EXPECT_EQ(sprite->GetColor(), (Color{1, 0.1f, 0.1f, 1}));
  EXPECT_TRUE(car->isHitting);
  // The flash must outlast 17 frames and be over by 19, with the sprite back to plain white.
  engine_.Frames(17);
  EXPECT_TRUE(car->isHitting);
  engine_.Frames(2);
  EXPECT_FALSE(car->isHitting);
  EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 1}));

  // A destroyed vehicle hears its owner no more.
  engine_->DestroyImmediate(&car->GetNode());
  // The owner outlives the vehicle, so a handler left behind would run on a destroyed object.
  // Health is 20 less two blows of 2.
  owner->GetHit(2, DamageType::Scratch);
  EXPECT_EQ(owner->HP(), 16);
}

}  // namespace
}  // namespace holdout::test
