#pragma once

#include "scene/enum_names.h"
#include "scene/ref.h"
#include "world/prop_base.h"
#include "world/prop_helpers.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// What an oil barrel's blast does to the zombies: burn them, or knock them down.
enum class OilBarrelType { Conventional = 0, Incendiary = 1, Gas = 2 };

template <>
struct EnumNames<OilBarrelType> {
  static constexpr EnumName<OilBarrelType> kNames[] = {{"Conventional", OilBarrelType::Conventional},
                                                       {"Incendiary", OilBarrelType::Incendiary},
                                                       {"Gas", OilBarrelType::Gas}};
};

/// What the two oil barrels share: four points, a blast that hurts the zombies around it and throws
/// loose props, and pieces that fly.
class OilBarrelCore : public PropBase {
 public:
  static void Describe(Schema<OilBarrelCore>& schema);

  /// A shot or a blast takes one point, a tap or fire five.
  using PropBase::GetHit;
  void GetHit(int index, DamageType type) override;

  Ref<Node> OilbarrelSelf;
  Ref<Node> ConventionalExplosion;
  Ref<Node> Pieces;
  OilBarrelType type = OilBarrelType::Conventional;
  Ref<Node> IncendiaryExplosion;
  Ref<Node> Explosion;
  float MaxPower = 10;

 protected:
  /// Its numbers and its explosion, at wake-up.
  void SetUp(float damage);
  void Explode(float shake, bool reachesProps);
  void SetPieces();
};

/// An oil barrel standing in the level that goes up when it is shot or tapped.
class OilBarrel final : public OilBarrelCore {
 public:
  static void Describe(Schema<OilBarrel>& schema);

  void Active() override;
  void UnenableProp() override;
  void EnableProp() override;

 protected:
  void Awake() override;
  void Start() override { Init(); }
  void Update() override;

 private:
  SpriteDimming dimming;
};

/// An oil barrel that a wave drops under a parachute; it can be shot or tapped in the air.
class ParachuteOilbarrel final : public OilBarrelCore, public ParachuteDescent {
 public:
  static void Describe(Schema<ParachuteOilbarrel>& schema);

  void Init() override;
  void Active() override;
  bool CheckLand() const { return ParachuteDescent::CheckLand(kRayLength); }
  void Land() { ParachuteDescent::Land(GetNode()); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static constexpr float kRayLength = 0.2f;
};

}  // namespace holdout
