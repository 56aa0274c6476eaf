// What the enemies throw, in the shipped game's stage 1 against the gunner's real hit boxes: the
// stone's arc, the bomb's fall, shooting them down once, and the replay's end records.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bosses/throwen_arm_club.h"
#include "bosses/throwen_bomb.h"
#include "bosses/throwen_gremade_bullet.h"
#include "bosses/throwen_missile.h"
#include "bosses/throwen_obj_manager.h"
#include "bosses/throwen_stone.h"
#include "enemies/enemy_base.h"
#include "framework/global_manager.h"
#include "framework/physics_layers.h"
#include "graphics/sprite_renderer.h"
#include "physics/circle_collider.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "player/bullet_base.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "world/survivor_hit_listener.h"
#include "zombies/kinds_level.h"

namespace holdout {
namespace {

class ThrownObjects : public support::KindsLevel {
 protected:
  void SetUp() override {
    // A zombie that stands until shot keeps the level going.
    Open({EnemyType::STAND_ONLY_NROMAL_ZOMBIE});
    ASSERT_TRUE(run_->RunUntil([&] { return Enemies().EnemyCount() > 0; }, 600));
  }
  template <class T>
  T* Throw(const char* path, Vec3 from, Vec3 to, float damage) {
    Node* node = Resources::Load<Template>(path)->Instantiate(from, Quat(1, 0, 0, 0));
    T* thrown = node->GetComponent<T>();
    thrown->Init(from, to, damage);
    return thrown;
  }
  /// The middle of the gunner's vehicle hit box.
  static Vec3 HitBox() {
    for (Node* root : Engine::Get().AllRoots()) {
      std::vector<SurvivorHitListener*> listeners;
      root->GetComponentsInChildren(listeners);
      for (SurvivorHitListener* listener : listeners)
        if (listener->GetSurvivorOwner() == &Gunner()) return listener->GetNode().Position();
    }
    return Gunner().GetNode().Position();
  }
  static ThrowenObjManager& Registry() { return *ThrowenObjManager::Instance(); }
  /// One of the gunner's own bullets, flying along +x.
  static void Shoot(Vec3 from, float damage) {
    Node* node = Resources::Load<Template>("Characters/Gunner/Bullet")->Instantiate(from, Quat(1, 0, 0, 0));
    node->GetComponent<BulletBase>()->Init(60, damage, BulletType::MG42, 2, -1);
  }
};

// A stone takes one point of its arc a frame, as many as its length and the frame rate ask, and
// bursts on the gunner's hit box, hurting him once.
TEST_F(ThrownObjects, AStoneArcsOntoTheGunnerAndHurtsHimOnce) {
  const Vec3 from = HitBox() + Vec3(20, 4, 0);
  const float full = Gunner()._hp;
  auto* stone = Throw<ThrowenStone>("Enemy/Throwen/Stone", from, HitBox(), 3);
  EXPECT_EQ(Registry().totalHitableThrowenObjCount, 1);
  run_->Frames(1);
  const float fps = GlobalManager::GetInstance()->f_FPS;
  EXPECT_EQ(stone->pointCount, RoundToInt(glm::distance(from, HitBox()) * 6 * fps / 60));
  EXPECT_GT(stone->highPoint.y, from.y) << "lobbed high";
  ASSERT_TRUE(UntilGunnerHurt(4));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - 3);
  run_->Frames(30);
  EXPECT_FLOAT_EQ(Gunner()._hp, full - 3) << "once";
  EXPECT_EQ(Registry().FindThrowenByID(0), nullptr);
}

// Shot twice in one frame, a stone or a bomb is brought down and counted once; a bomb that reaches the
// road blows up there and hurts no one, one that falls on the gunner hurts him.
TEST_F(ThrownObjects, ShotDownOnceAndBombsHurtOnlyOnAHitBox) {
  auto* stone = Throw<ThrowenStone>("Enemy/Throwen/Stone", {10, 4, 0}, {-10, 0, 0}, 1);
  run_->Frames(2);
  stone->GetHit(1);
  stone->GetHit(1);
  EXPECT_EQ(Registry().hitCount, 1);
  EXPECT_EQ(Registry().hitalbeThrowenObjHitCount, 1);

  const float full = Gunner()._hp;
  const Ref<ThrowenBomb> road = Throw<ThrowenBomb>("Enemy/Throwen/Bomb", {5, 2, 0}, {}, 4);
  ASSERT_TRUE(run_->RunUntil([&] { return !road; }, 60 * 3)) << "it blows up on the road";
  EXPECT_FLOAT_EQ(Gunner()._hp, full);

  Throw<ThrowenBomb>("Enemy/Throwen/Bomb", HitBox() + Vec3(0, 3, 0), {}, 4);
  ASSERT_TRUE(UntilGunnerHurt(3));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - 4);

  auto* shot = Throw<ThrowenBomb>("Enemy/Throwen/Bomb", {5, 6, 0}, {}, 4);
  run_->Frames(1);
  shot->GetHit(1);
  shot->GetHit(1);
  EXPECT_EQ(Registry().hitCount, 2);
}

// A replay's end record bursts a bomb as if shot; a club's changes nothing, since its own burst is
// not the one a record reaches.
TEST_F(ThrownObjects, AReplaysEndRecordBurstsABombButNotAClub) {
  const Ref<ThrowenBomb> bomb = Throw<ThrowenBomb>("Enemy/Throwen/Bomb", {5, 8, 0}, {}, 1);
  const Ref<ThrowenArmClub> club = Throw<ThrowenArmClub>("Enemy/Throwen/ArmClub", {8, 8, 0}, {30, 8, 0}, 1);
  Registry().FindThrowenByID(bomb->ID)->ActiveByReplay();
  Registry().FindThrowenByID(club->ID)->ActiveByReplay();
  run_->Frames(1);
  EXPECT_FALSE(bomb);
  ASSERT_TRUE(club);
  EXPECT_TRUE(club->Enabled());
  EXPECT_NE(Registry().FindThrowenByID(club->ID), nullptr);
}

// A club that meets the road breaks there: no one is hurt, it leaves the register as ended, not as
// shot down, and the broken club falls as debris the bullets no longer see.
TEST_F(ThrownObjects, AClubBreaksOnTheRoadHurtingNoOne) {
  const float full = Gunner()._hp;
  const Vec3 above = HitBox() + Vec3(8, 6, 0);
  const Ref<ThrowenArmClub> club =
      Throw<ThrowenArmClub>("Enemy/Throwen/ArmClub", above, above + Vec3(-2, -20, 0), 3);
  const Ref<Node> node = &club->GetNode();
  const int id = club->ID;
  ASSERT_TRUE(run_->RunUntil([&] { return !club; }, 60 * 2)) << "it breaks on the ground";
  EXPECT_LT(node->Position().y, HitBox().y) << "down at the road, below his hit box";
  EXPECT_EQ(node->Layer(), PhysicsLayers::Debris);
  EXPECT_EQ(node->GetComponent<Rigidbody>()->Type(), BodyType::Dynamic);
  EXPECT_EQ(Registry().FindThrowenByID(id), nullptr);
  EXPECT_EQ(Registry().hitCount, 0);
  run_->Frames(60);
  EXPECT_FLOAT_EQ(Gunner()._hp, full);
}

// A missile shot down by one of the gunner's bullets breaks in the air, counted once: it goes dark and
// still at once, is gone 0.85 s later, and never reaches him.
TEST_F(ThrownObjects, AMissileShotDownByTheGunnerNeverReachesHim) {
  const Vec3 from = HitBox() + Vec3(14, 2, 0);
  Node* node = Resources::Load<Template>("Enemy/Throwen/Missile")->Instantiate(from, Quat(1, 0, 0, 0));
  auto* missile = node->GetComponent<ThrowenMissile>();
  missile->InitMissile(from, HitBox(), 2, ThrowenMissileType::Elegant, 0);
  const Ref<Node> flying = node;
  run_->Frames(2);
  Shoot(HitBox() + Vec3(3, 2, 0), 1);
  ASSERT_TRUE(run_->RunUntil([&] { return missile->isActive; }, 30)) << "the bullet meets it";
  EXPECT_EQ(Registry().hitCount, 1);
  const Vec3 broke = node->Position();
  EXPECT_FALSE(missile->Clips[0]->Enabled());
  EXPECT_FALSE(node->GetComponent<Collider>()->Enabled());
  run_->Frames(20);
  ASSERT_TRUE(flying);
  EXPECT_EQ(node->Position(), broke) << "still while its trail fades";
  run_->Frames(40);
  EXPECT_FALSE(flying);
  const float full = Gunner()._hp;
  run_->Frames(60 * 3);
  EXPECT_FLOAT_EQ(Gunner()._hp, full);
  EXPECT_EQ(Registry().hitCount, 1);
}

// A grenade round resolves what its ray meets as a plain bullet does, so it wounds the zombie it
// flies into; and a survivor's hit box it touches takes its damage.
TEST_F(ThrownObjects, AGrenadeRoundHitsAZombieAsABulletAndHurtsTheGunnerItTouches) {
  const auto fire = [](Vec3 from, Quat heading) {
    Node* node = Engine::Get().CreateNode("Grenade");
    node->SetLayer(PhysicsLayers::Projectile);
    node->SetPosition(from);
    node->SetRotation(heading);
    node->AddComponent<Rigidbody>()->SetType(BodyType::Kinematic);
    auto* shape = node->AddComponent<CircleCollider>();
    shape->SetRadius(0.2f);
    shape->SetTrigger(true);
    auto* grenade = node->AddComponent<ThrowenGremadeBullet>();
    grenade->Init(30, 2, BulletType::MG42, 1, -1);
    grenade->InitThrowenGremade(3, 1);
    return grenade;
  };
  EnemyBase* zombie = Enemies().GetEnemyByIndex(0);
  const float zombieHp = zombie->_hp;
  fire(zombie->Position() + Vec3(-6, 2.5f, 0), Quat(1, 0, 0, 0));
  EXPECT_TRUE(run_->RunUntil([&] { return zombie->_hp < zombieHp; }, 60)) << "a plain bullet's hit";

  const float full = Gunner()._hp;
  fire(HitBox() + Vec3(6, 0, 0), glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
  ASSERT_TRUE(UntilGunnerHurt(1));
  EXPECT_FLOAT_EQ(Gunner()._hp, full - 2);
}

// Each of the four flights reaches the gunner's hit box from a launcher to his right and hurts him
// once; the salvo kinds climb above the view first, swinging right and back, and no missile ever flies
// upside down; an elegant missile leaves the register at launch.
TEST_F(ThrownObjects, EveryMissileFlightReachesTheGunner) {
  const ThrowenMissileType flights[] = {ThrowenMissileType::NormalSingle, ThrowenMissileType::Clustered,
                                        ThrowenMissileType::Dispersed, ThrowenMissileType::Elegant};
  for (ThrowenMissileType flight : flights) {
    SCOPED_TRACE(static_cast<int>(flight));
    const Vec3 from = HitBox() + Vec3(16, 3, 0);
    // The launcher points the nose, the sprite's -x, at the target.
    const Vec3 aim = HitBox() - from;
    const Quat launch = glm::angleAxis(std::atan2(aim.y, aim.x) + glm::pi<float>(), Vec3(0, 0, 1));
    Node* node = Resources::Load<Template>("Enemy/Throwen/Missile")->Instantiate(from, launch);
    auto* missile = node->GetComponent<ThrowenMissile>();
    missile->InitMissile(from, HitBox(), 2, flight, 1);
    const int id = missile->ID;
    const Ref<ThrowenMissile> flying = missile;
    float highest = from.y;
    float lowestTop = 1;
    const float full = Gunner()._hp;
    const bool hurt = run_->RunUntil(
        [&] {
          if (flying && !flying->isActive) {
            highest = std::max(highest, flying->GetNode().Position().y);
            lowestTop = std::min(lowestTop, flying->GetNode().Up().y);
          }
          return Gunner()._hp < full;
        },
        60 * 8);
    ASSERT_TRUE(hurt);
    EXPECT_FLOAT_EQ(Gunner()._hp, full - 2);
    EXPECT_GE(lowestTop, 0) << "its top stays up";
    if (flight == ThrowenMissileType::Clustered || flight == ThrowenMissileType::Dispersed) {
      EXPECT_GT(highest, from.y + 3) << "it climbs first";
    }
    run_->Frames(60);
    EXPECT_FLOAT_EQ(Gunner()._hp, full - 2) << "once";
    EXPECT_EQ(Registry().FindThrowenByID(id), nullptr);
  }
}

}  // namespace
}  // namespace holdout
