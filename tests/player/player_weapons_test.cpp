// The gunner's weapons through the real template, clips and touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "animation/animator.h"
#include "graphics/sprite_renderer.h"
#include "physics/box_collider.h"
#include "player/penetrating_bullet.h"
#include "player/player_rag_doll.h"
#include "player/shell.h"
#include "scene/log.h"
#include "support/gunner_stage.h"

namespace holdout {
namespace {

using support::GunnerStage;

// The parameter is a weapon id counted from 1, while the gunner's weaponIndex counts from 0: id 10
// sits at index 9.
class EveryWeapon : public ::testing::TestWithParam<int> {};

TEST_P(EveryWeapon, FiresAndHitsWhereTheFingerRests) {
  const int id = GetParam();
  GunnerStage stage(id);
  support::CountingEnemy* target = stage.Target({4, -9});
  const int magazine = stage.gunner->totalBalletCount;
  EXPECT_EQ(stage.gunner->currBalletCount, magazine) << "a full magazine to start";

  // The target's node stands at its feet and its body is met 2.1 above them, so the finger rests
  // on the body. Press takes screen coordinates, hence the conversion from the world point.
  stage.Press(stage.Screen({4, -9 + 2.1f, 0}));
  stage.Frames(40);
  stage.Screenshot("weapon" + std::to_string(id));
  stage.Frames(110);
  stage.Release(stage.Screen({4, -9 + 2.1f, 0}));
  stage.Frames(5);

  EXPECT_FALSE(target->parts.empty()) << "weapon " << id << " hit nothing";
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Range leaves out its end, so this runs ids 1 to 16.
INSTANTIATE_TEST_SUITE_P(Gunner, EveryWeapon, ::testing::Range(1, 17));

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// Adds up the components of one type under every root node of the engine. Each root gets a fresh
// vector, so nothing found under one root can be counted again under the next.
template <class T>
int CountOf() {
  int count = 0;
  for (Node* root : Engine::Get().AllRoots()) {
    std::vector<T*> found;
    root->GetComponentsInChildren(found);
    count += static_cast<int>(found.size());
  }
  return count;
}

TEST(GunnerReload, FillsTheMagazineFromTheReserve) {
  const struct {
    int reserve, clip, magazine;
    // A reload moves only what the clip lacks, and no more than the reserve holds. With 10 in
    // reserve and 3 of 12 in the clip, 9 move and 1 stays; with 5 in reserve all 5 move and the
    // clip ends at 8.
    int clipAfter, reserveAfter;
  } cases[] = {{10, 3, 12, 12, 1}, {5, 3, 12, 8, 0}, {0, 0, 12, 0, 0}};
  {
    GunnerStage stage(10);  // the AK47 has a limited reserve
    for (const auto& c : cases) {
      // The cases share one stage, so all three counts are set again or the last reload's result
      // would carry over.
      stage.gunner->currWeaponAllButtle = c.reserve;
      stage.gunner->currBalletCount = c.clip;
      stage.gunner->totalBalletCount = c.magazine;
      stage.gunner->ReloadComplete();
      EXPECT_EQ(stage.gunner->currBalletCount, c.clipAfter) << c.reserve << " + " << c.clip;
      EXPECT_EQ(stage.gunner->currWeaponAllButtle, c.reserveAfter) << c.reserve << " + " << c.clip;
    }
  }
  GunnerStage pistol(1);  // unlimited: always a full magazine
  pistol.gunner->currBalletCount = 2;
  pistol.gunner->ReloadComplete();
  EXPECT_EQ(pistol.gunner->currBalletCount, 12) << "8 + 8 / 2";
}

TEST(GunnerReload, AnEmptyClipReloadsByItselfAndFiringGoesOn) {
  GunnerStage stage(10);
  support::CountingEnemy* target = stage.Target({4, -9});
  // The first shot empties the clip. The finger is not lifted afterwards, so both the reload and
  // the later shots must come without a new press.
  stage.gunner->currBalletCount = 1;
  stage.Press(stage.Screen({4, -6.9f, 0}));
  stage.Frames(180);
  // The reserve starts at 300. The clip is down to 0 when the reload fills it, so the whole 45 is
  // taken; a reload with the round still in it would take 44.
  EXPECT_EQ(stage.gunner->currWeaponAllButtle, 300 - 45) << "one magazine taken from the reserve";
  EXPECT_GT(target->parts.size(), 10u) << "it fired again after the reload";
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(GunnerReload, TheK98FiresNothingFromAnEmptyMagazine) {
  GunnerStage stage(16, InputType::TouchOnly, 16);  // nothing to swap to
  support::CountingEnemy* target = stage.Target({4, -9});
  // Both weapons' clips and reserves are emptied, so neither a reload nor the second weapon can
  // supply a round.
  stage.gunner->currBalletCount = 0;
  stage.gunner->currWeaponAllButtle = 0;
  stage.gunner->currSecondWeaonBalletCount = 0;
  stage.gunner->secondWeaponAllButtle = 0;
  stage.Press(stage.Screen({4, -6.9f, 0}));
  stage.Frames(120);
  EXPECT_TRUE(target->parts.empty());
  EXPECT_EQ(stage.gunner->currBalletCount, 0);
}

TEST(GunnerWeapons, SwapExchangesTheTwoWeaponsWithTheirClips) {
  GunnerStage stage(1, InputType::TouchOnly, 10);
  // 5 matches neither weapon's magazine, so finding it again after the second swap shows that the
  // clip was kept and not refilled.
  stage.gunner->currBalletCount = 5;
  stage.gunner->SwapWeapon();
  EXPECT_EQ(stage.gunner->weaponIndex, 9);
  EXPECT_EQ(stage.gunner->currWeaponData.ID, 10);
  EXPECT_EQ(stage.gunner->currBalletCount, 30) << "the second weapon's first clip is its bare magazine";
  // The total is the bare magazine and half of it again, 30 + 30 / 2 = 45, so the swapped-in
  // weapon starts below its full count.
  EXPECT_EQ(stage.gunner->totalBalletCount, 45);
  stage.gunner->SwapWeapon();
  EXPECT_EQ(stage.gunner->currBalletCount, 5);
}

TEST(GunnerWeapons, SwappingTheSameWeaponDoesNothing) {
  GunnerStage same(1, InputType::TouchOnly, 1);
  same.gunner->SwapWeapon();
  EXPECT_EQ(same.gunner->weaponIndex, 0) << "the same id twice swaps nothing";
}

TEST(GunnerWeapons, TheShotgunFiresEightPelletsAndOneMorePerDamageLevel) {
  for (const int level : {0, 2}) {
    GunnerStage stage(4);
    stage.gunner->weaponLevel[0] = level;
    stage.Press(stage.Screen({4, -6.9f, 0}));
    // Only bullets still in the scene are counted, so the look comes a few frames after the press,
    // while the first volley is in flight. Level 2 gives 8 + 2 = 10.
    stage.Frames(3);
    EXPECT_EQ(CountOf<K98Bullet>(), 8 + level);
  }
}

TEST(GunnerWeapons, TheDualPistolsDropTwoClipsAndDeathMakesOneRagDoll) {
  GunnerStage stage(2);
  stage.gunner->DecouplePrimary();
  EXPECT_EQ(CountOf<Cartridge>(), 2);

  // 25 is more than the 20 health of the default record, so this one hit kills.
  stage.gunner->GetHit(25, DamageType::Scratch);
  EXPECT_TRUE(stage.gunner->IsDeath());
  stage.Frames(60);  // the death clip ends in "DieEnd"
  // The clip has already made this call at its end; the repeat by hand must not add a second rag
  // doll.
  stage.gunner->DieEnd();
  EXPECT_EQ(CountOf<PlayerRagDoll>(), 1);
  const Node* torso = stage.gunnerNode->Find("Body/Torso");
  EXPECT_FALSE(torso->GetComponent<SpriteRenderer>()->Enabled()) << "the rag doll took his look";
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(GunnerHit, AFlinchDuringAReloadStillCompletesIt) {
  GunnerStage stage(10);
  stage.gunner->currBalletCount = 3;
  stage.gunner->Reload();
  stage.Frames(20);
  // The hits fall 20 and 40 frames into the reload, to show that a flinch neither cancels nor
  // restarts it.
  stage.gunner->GetHit(1, DamageType::Scratch);
  stage.Frames(20);
  stage.gunner->GetHit(1, DamageType::Scratch);
  stage.Frames(60);
  EXPECT_EQ(stage.gunner->currBalletCount, 45);
  EXPECT_TRUE(stage.gunner->canShot) << "the reload clip's end lets him fire again";
  EXPECT_FLOAT_EQ(stage.gunner->HP(), 18);
}

// The flinch plays over the weapon's clips: a hit while it runs lets it run on, and one after it has
// ended flinches him again. Every hit costs its health.
TEST(GunnerHit, ASecondHitDuringAFlinchLetsItRunOn) {
  GunnerStage stage;
  const Animator& animator = *stage.gunnerNode->GetComponentInChildren<Animator>();
  const int flinch = animator.LayerIndex(Player::FlinchLayerName);
  // An index above 0 puts the flinch on a layer over the base one. It is asserted because the clip
  // and time queries below depend on it.
  ASSERT_GT(flinch, 0);
  stage.gunner->GetHit(1, DamageType::Scratch);
  stage.Frames(6);
  ASSERT_NE(animator.CurrentClipName(flinch).find("Hit"), std::string_view::npos);
  // Taken about six frames into the flinch. Running on makes the time grow past this value, while
  // a restart would leave it one frame from the beginning and fail the comparison.
  const float into = animator.NormalizedTime(flinch);
  stage.gunner->GetHit(1, DamageType::Scratch);
  stage.Frames(1);
  EXPECT_GT(animator.NormalizedTime(flinch), into) << "not started again";
  stage.Frames(30);
  EXPECT_EQ(animator.CurrentClipName(flinch).find("Hit"), std::string_view::npos) << "over";
  stage.gunner->GetHit(1, DamageType::Scratch);
  stage.Frames(1);
  EXPECT_NE(animator.CurrentClipName(flinch).find("Hit"), std::string_view::npos) << "a new flinch";
  // Three hits of 1 each, including the one that started no new flinch.
  EXPECT_FLOAT_EQ(stage.gunner->HP(), stage.gunner->MaxHP() - 3);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(GunnerHit, ARecordOfTypeFourGivesFortyHealth) {
  GunnerStage stage;
  EXPECT_FLOAT_EQ(stage.gunner->MaxHP(), 20);
  SurvivorData sturdy;
  sturdy.type = 4;
  stage.gunner->Init(sturdy);
  EXPECT_FLOAT_EQ(stage.gunner->MaxHP(), 40);
}

TEST(GunnerPosition, ATouchOnTheSetterDragsHimKeepingWhereItTookHold) {
  GunnerStage stage;
  Node* handle = Engine::Get().CreateNode("Handle", stage.gunnerNode);
  auto* box = handle->AddComponent<BoxCollider>();  // at his feet, as the offset is counted from there
  // Size 3 around an offset of 2 covers heights 0.5 to 3.5 above his feet, and half a unit to
  // either side, so the grip at (0.3, 2.5) lies inside.
  box->SetSize({1, 3});
  box->SetOffset({0, 2});
  handle->AddComponent<PlayerPosSet>();
  stage.Frames(1);
  const Vec3 start = stage.gunnerNode->Position();
  const Vec3 grip = start + Vec3(0.3f, 2.5f, 0);
  stage.Press(stage.Screen(grip));
  stage.Frames(2);
  // He must move by the finger's own step of (3, 1). Jumping with his feet to the finger would
  // give (3.3, 3.5) instead.
  stage.Move(stage.Screen(grip + Vec3(3, 1, 0)));
  stage.Frames(2);
  const Vec3 moved = stage.gunnerNode->Position();
  EXPECT_NEAR(moved.x - start.x, 3, 0.05f);
  EXPECT_NEAR(moved.y - start.y, 1, 0.05f);
  stage.Release(stage.Screen(grip + Vec3(3, 1, 0)));
  stage.Frames(2);
  stage.Move(stage.Screen(grip + Vec3(6, 1, 0)));
  stage.Frames(2);
  EXPECT_NEAR(stage.gunnerNode->Position().x, moved.x, 1e-4f) << "a lifted finger lets go";
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// The angle in degrees of every gunner's bullet seen so far, by its node.
class BulletDirections {
 public:
  // Must be called every frame, since a bullet that has ended is no longer found. emplace leaves a
  // known node's entry alone, so the angle kept is the one from the first sighting.
  void Look() {
    for (Node* root : Engine::Get().AllRoots()) {
      std::vector<BulletBase*> found;
      root->GetComponentsInChildren(found);
      for (BulletBase* shot : found) {
        const Vec3 right = shot->GetNode().Right();
        angles_.emplace(&shot->GetNode(), std::atan2(right.y, right.x) * kRadToDeg);
      }
    }
  }
  // The order follows the node addresses, not the order of firing.
  std::vector<float> Angles() const {
    std::vector<float> out;
    for (const auto& [node, angle] : angles_) out.push_back(angle);
    return out;
  }

 private:
  // The pointers serve only as keys and are not followed, so they may outlive their bullets.
  std::map<const Node*, float> angles_;
};

// The weapons whose shots follow the barrel: a held finger must not send them above the touch, as a
// recoil already in the pose when a shot is read would, nor below it, as a breath of the ready pose
// kept through the firing would.
TEST(GunnerAimedShots, AHeldFingerSendsBarrelShotsWhereHeAims) {
  for (const int id : {1, 2}) {
    GunnerStage stage(id);
    stage.Frames(50);  // the ready pose breathes out
    const Vec3 pivot = stage.Pivot();
    const Vec3 aim = pivot + Vec3(25, 0.375f, 0);  // a slope of 0.015
    stage.Press(stage.Screen(aim));
    BulletDirections seen;
    for (int frame = 0; frame < 90; ++frame) {
      stage.Frames(1);
      seen.Look();
    }
    const std::vector<float> angles = seen.Angles();
    // Without a minimum of shots the loop below would pass on an empty list.
    ASSERT_GE(angles.size(), 4u) << "weapon " << id;
    const float wanted = std::atan2(0.375f, 25.0f) * kRadToDeg;
    // The wanted angle is about 0.86 degrees, so shots between roughly -0.14 and 1.86 pass.
    for (const float angle : angles) EXPECT_NEAR(angle, wanted, 1.0f) << "weapon " << id;
  }
}

}  // namespace
}  // namespace holdout
