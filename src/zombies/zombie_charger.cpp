/*
 * Runs the charge as a repeating cycle of wind-up, sprint and blow. AttackFrame waits for the
 * attack timer, arms the sensor and walks at the speed SpeedUp raises. A contact comes from the
 * listener through SensorContact, which disarms the sensor and has ChargerHitGet deal the damage,
 * zero the speed and draw the timer again. While that timer is above zero, AttackFrame does
 * nothing.
 */
#include "zombies/zombie_charger.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/audio_name.h"
#include "framework/physics_layers.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/survivor_hit_listener.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {
constexpr float kReach = 12;
constexpr float kStrikeReach = 13;
constexpr float kChargeCycle = 3.5f;
constexpr float kBarricadeFactor = 3;
constexpr Vec2 kHopBack{-0.9f, 0.6f};
constexpr float kHitShake = 1.5f;
}  // namespace

void ZombieCharger::Describe(Schema<ZombieCharger>& schema) {
  schema.Inherit<HeadBodyZombie>();
  schema.Field("chargerAcc", &ZombieCharger::chargerAcc);
  schema.Field("maxChargerSpeed", &ZombieCharger::maxChargerSpeed);
  schema.Field("totalXuliTime", &ZombieCharger::totalXuliTime);
}

void ZombieChargerListener::Describe(Schema<ZombieChargerListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
}

void ZombieChargerListener::OnTriggerEnter(Collider& other) {
  if (auto* charger = dynamic_cast<ZombieCharger*>(GetOwner())) charger->SensorContact(other);
}

void ZombieCharger::AddRelay() { AddListener<ZombieChargerListener>(); }

void ZombieCharger::SetUpReach() {
  _attRange = kReach;
  // Slightly more than the 12 at which a marker is chosen, so a target near the edge is not
  // dropped and retaken at every small movement.
  MaxAttackRange = kStrikeReach;
  // The wind-up is part of the cycle: with the default of 1 second, 2.5 remain for the timer.
  _attackNextInvoke = kChargeCycle - totalXuliTime;
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
}

void ZombieCharger::PlayWeaponAttackSound() {
  PlaySound(AudioName::GetAudioByIndex(AudioName::RockFall, -1));
}

void ZombieCharger::SensorContact(Collider& other) {
  // A dead charger hurts no one.
  if (!active || _isDeath || other.GetNode().Layer() != PhysicsLayers::SurvivorHit) return;
  SurvivorHitListener* shl = other.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!shl) return;
  active = false;
  ChargerHitGet(shl);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneTime(kHitShake);
}

void ZombieCharger::ChargerHitGet(SurvivorHitListener* shl) {
  if (shl->GetSurvivorOwner())
    shl->GetHit(_damage);
  else if (shl->GetObsOwner())
    shl->GetHit(_damage * kBarricadeFactor);
  ResetCharge();
  SetBool(AttackName, false);
  if (_controller) _controller->Jump(kHopBack);
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
}

void ZombieCharger::ResetCharge() {
  currChargerSpeed = 0;
  xuliTimer = 0;
}

// With the defaults the speed rises by 0.12 a frame and reaches the cap of 4 on the 34th frame
// after the wind-up.
void ZombieCharger::SpeedUp() {
  xuliTimer += Time::DeltaTime();
  // The charge gains speed by the frame, not by the second.
  if (xuliTimer > totalXuliTime)
    currChargerSpeed = std::clamp(currChargerSpeed + chargerAcc, 0.0f, maxChargerSpeed);
}

void ZombieCharger::EnterAttack() {
  ZombieWalker::EnterAttack();
  ResetCharge();
  SpeedUp();
  Walk(currChargerSpeed, Wall::Stop, false);
}

void ZombieCharger::AttackFrame() {
  if (_attackInvokeTimer > 0) return;
  active = true;
  // Calls the base version on purpose: this class's own EnterAttack would reset the charge on each
  // frame, and it would never gain speed.
  ZombieWalker::EnterAttack();
  SpeedUp();
  Walk(currChargerSpeed, Wall::Stop, false);
  const bool gone = !_hitTargetAgent ||
                    glm::distance(Vec2(Foot()), Vec2(_hitTargetAgent->GetNode().Position())) > MaxAttackRange;
  if (gone) Request(Transition::Z_NeedMove);
}

}  // namespace holdout
