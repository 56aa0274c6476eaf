#pragma once

#include <string>
#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "scene/routine.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class Node;
class SpriteRenderer;
template <class C>
class Schema;

/// What a barricade is made of: what it sounds like as it breaks, and whether it blows up.
enum class SimpleObsType {
  GarbageCanWall = 0,
  FridgeLying = 1,
  FridgeLying2 = 2,
  OilBarrelCrate = 3,
  BarrelWallFullNew = 4,
  CrateNew = 5,
};

template <>
struct EnumNames<SimpleObsType> {
  static constexpr EnumName<SimpleObsType> kNames[] = {
      {"GarbageCanWall", SimpleObsType::GarbageCanWall},
      {"FridgeLying", SimpleObsType::FridgeLying},
      {"FridgeLying2", SimpleObsType::FridgeLying2},
      {"OilBarrelCrate", SimpleObsType::OilBarrelCrate},
      {"BarrelWallFullNew", SimpleObsType::BarrelWallFullNew},
      {"CrateNew", SimpleObsType::CrateNew}};
};

/// A barricade between the zombies and the survivors: it takes their blows, shows its health, and
/// breaks, fading, falling apart or blowing up. Shots and other props' blasts do not harm it.
class SimpleObs final : public PropBase {
 public:
  static void Describe(Schema<SimpleObs>& schema);

  using PropBase::GetHit;
  void GetHit(EnemyPart part, float damage, DamageType damageType) override;
  void SetHP(int HP) override;
  void InvincibleProp() override;
  /// A replay's recorded health, as a fraction of the full.
  void SetHpByReplay(float hp);
  void PlayDeathSound();
  void ChangeSpriteView();
  void CreateHitPar() {}

  SimpleObsType CurrObsType = SimpleObsType::GarbageCanWall;
  float reduceRate = 0.05f;
  bool isHitting = false;
  Ref<Node> Slider;
  Ref<SpriteRenderer> ColorSlider;
  Ref<Animator> animator;
  Ref<Node> HitPoint;
  bool CanJumpOver = true;
  int step = 0;
  bool NeedHideWhenDeath = false;
  Ref<Node> DeathPar;
  Ref<Node> BombPieces;
  std::string DeathName = "death";
  std::string HitName = "hit";
  int ObsID = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Death();
  void Pieces();
  void Blast();
  void ShowHp();
  void TintAll(float green, float blue);
  Routine FadeOut();

  std::vector<Ref<SpriteRenderer>> clips;
  std::vector<Color> clipsColor;
  bool broken = false;
};

/// The level's barricade registry: it numbers them in the order they come, for the replay's records.
class ObsManager final : public Component, public SceneInstance<ObsManager> {
 public:
  static constexpr const char* kInstanceName = "ObsManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Error;
  static void Describe(Schema<ObsManager>&) {}

  void Add(SimpleObs* target);
  void Del(SimpleObs* target);
  SimpleObs* FindobsByID(int ID) const;

 protected:
  void Awake() override { RegisterInstance(this); }

 private:
  std::vector<Ref<SimpleObs>> _obss;
  int totalCount = 0;
};

}  // namespace holdout
