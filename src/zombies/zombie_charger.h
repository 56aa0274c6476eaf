#pragma once

#include "zombies/head_body_zombie.h"

namespace holdout {

class SurvivorHitListener;

/// The zombie that charges: it stops when a marker is in reach, winds up, runs at it ever faster,
/// hurts what its body meets, hops back and winds up again.
class ZombieCharger final : public HeadBodyZombie {
 public:
  static void Describe(Schema<ZombieCharger>& schema);

  /// The charge's blow on what the sensor met.
  void ChargerHitGet(SurvivorHitListener* shl);
  void PlayWeaponAttackSound() override;
  void SetActive() override { active = true; }
  /// The sensor on the animator's node met a survivor's or a barricade's hit box.
  void SensorContact(Collider& other);

  float chargerAcc = 0.12f;
  float maxChargerSpeed = 4;
  float currChargerSpeed = 0;
  float xuliTimer = 0;
  float totalXuliTime = 1;
  /// The sensor is armed: the next hit box it meets is struck.
  bool active = false;

 protected:
  void SetUpReach() override;
  void AddRelay() override;
  void EnterAttack() override;
  void AttackFrame() override;

 private:
  void ResetCharge();
  void SpeedUp();
};

/// The charger's clip events, and its sensor's contacts.
class ZombieChargerListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieChargerListener>& schema);

 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace holdout
