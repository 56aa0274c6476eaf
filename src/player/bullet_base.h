#pragma once

#include <vector>

#include "enemies/damage_type.h"
#include "enemies/enemy_part.h"
#include "framework/physics_layers.h"
#include "physics/contact.h"
#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Collider;
class EnemyBase;
class Rigidbody;
class Routine;

/// The kind a bullet is given when it is fired.
enum class BulletType { MG42 = 0, AK47 = 1, Spas = 2, Mauser = 3, ObsKiller = 4 };

template <>
struct EnumNames<BulletType> {
  static constexpr EnumName<BulletType> kNames[] = {{"MG42", BulletType::MG42},
                                                    {"AK47", BulletType::AK47},
                                                    {"Spas", BulletType::Spas},
                                                    {"Mauser", BulletType::Mauser},
                                                    {"ObsKiller", BulletType::ObsKiller}};
};

enum class PenetrateType { CANT = 0, HEADONLY = 1, ALL = 2 };

/// Physics layers a bullet meets.
/// The part number a collider's name gives: 1 left arm, 2 left leg, 3 body, 4 right leg, 5 head,
/// 6 right arm, 7 rope, 8 balloon, 255 none. The turret row is left out for the penetrating bullets.
int PartNumberOfName(std::string_view name, bool withTurretRow = true);
/// The enemy part of a part number 1 to 8; `UNDEFINED` for any other.
EnemyPart PartOfNumber(int partCount);

/// A bullet: it flies straight along its own x axis and settles each hit by the layer of the first
/// collider on the stretch it is about to fly.
class BulletBase : public Component {
 public:
  static void Describe(Schema<BulletBase>& schema);

  /// A ray mask of every layer the gunner's bullets meet.
  static constexpr uint32_t kPlayerBulletMask =
      PhysicsLayers::Bit(PhysicsLayers::Ground) | PhysicsLayers::Bit(PhysicsLayers::EnemyPart) |
      PhysicsLayers::Bit(PhysicsLayers::Surface) | PhysicsLayers::Bit(PhysicsLayers::Prop) |
      PhysicsLayers::Bit(PhysicsLayers::Projectile) | PhysicsLayers::Bit(PhysicsLayers::HeavyProjectile);
  /// The layers of what enemies throw, which bullets shoot down.
  static constexpr uint32_t kThrownMask =
      PhysicsLayers::Bit(PhysicsLayers::Projectile) | PhysicsLayers::Bit(PhysicsLayers::HeavyProjectile);
  /// Factor on the push given to small destructible parts.
  static constexpr float DestroablePropPhysicsCorrection = 5;

  /// A range below 0 is unlimited.
  virtual void Init(float speed, float damage, BulletType type, float headshotRate, float range);
  virtual void CheckRange();
  virtual void Move(const Vec3& pos);
  /// Settles what the bullet meets on its way to `pos`; `pos` becomes the hit point when it ends.
  virtual bool CheckTrigger(Vec3& pos);
  virtual RaycastHit GetPointOfContact(const Vec3& pos);
  virtual int EnemyCheckHit(Collider& collier, const RaycastHit& hit);
  virtual void SendDamage(Node& currName, int partCount, const RaycastHit& hit);
  virtual void CarCheckHit(Collider& collier, const RaycastHit& hit);
  virtual void WorldCheckHit(Collider& collier, const RaycastHit& hit);
  virtual void PropCheckHit(Collider& collier);
  virtual void EnemyBulletCheckHit(Collider& collier);

  void SetPhysicsInfo(float maxPower, float startAttenuationDist, float maxAttenuationDist);
  float Damage() const { return damage; }
  void ObsKillerRate(float rate) { obsKillerRate = rate; }

  float speed = 0;
  float damage = 0;
  BulletType type = BulletType::MG42;
  float MaxPower = 0.2f;
  float StartAttenuationDist = 0;
  float MaxAttenuationDist = 0;
  bool UsePhysics = false;
  float range = -1;
  bool needDeleteByRange = false;
  Vec2 startPos{0, 0};
  bool hasEffect = false;
  float headshotRate = 1;
  std::vector<Ref<EnemyBase>> penetrateEnemys;
  int penetrateCount = 0;
  int currPenetrate = 0;
  PenetrateType penetrateType = PenetrateType::CANT;
  float obsKillerRate = 1;

 protected:
  void Update() override;
  /// The ray towards `pos` over the given layers.
  RaycastHit CastTowards(const Vec3& pos, uint32_t layerMask, bool includeTriggers = false) const;
  /// Ends the flight at the hit: destroyed at the end of the frame, its last position the contact point.
  void EndAt(Vec3& pos, const RaycastHit& hit);
  /// What a hit collider is to a bullet, by its layer.
  enum class Met { EnemyPart, World, Prop, Projectile, Other };
  static Met WhatIs(const Collider& collider);
  /// Settles a hit on anything but an enemy part and reports it to the score sink.
  void SettleNonEnemy(Met met, Collider& collider, const RaycastHit& hit);
  /// Hurts the enemy of `target` on the numbered part and reports the outcome to the score sink. The
  /// enemy, or null when `target` has none; an unknown part number hurts nothing.
  EnemyBase* DealDamage(Node& target, int partCount, const RaycastHit& hit);
  /// The push given with a hit after flying `flown` units, and the kind of the hit.
  virtual float HitPower(float flown) const;
  virtual DamageType HitKind(float flown) const;
  /// A head's damage; by default the head-shot rate, unless the enemy's head does not take it.
  virtual float HeadDamage(const EnemyBase& enemy) const;

  Ref<Node> back;
  Ref<Node> front;
  Ref<Rigidbody> rigidbody;

 private:
  Routine Fade();
};

/// The plain bullet of most guns.
class MG42Bullet final : public BulletBase {
 public:
  static void Describe(Schema<MG42Bullet>& schema);
};

}  // namespace holdout
