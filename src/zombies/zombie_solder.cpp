/*
 * Runs the gun-carrying zombie on the walker's state machine. Init turns the kind's row of reach
 * and timing into the ranges that the rest reads, so it must finish before the states run. While
 * moving, MoveFrame walks and looks for a marker through CheckTransition, which keeps it in
 * _hitTargetAgent and asks for the attack state. There Attack fires and AttackEnd decides whether
 * to walk on, both judging by the distance to that marker.
 */
#include "zombies/zombie_solder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "animation/animator.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/sorting_layers.h"
#include "physics/rigidbody.h"
#include "player/bullet_flash.h"
#include "player/enemy_ak47_bullet.h"
#include "player/shell.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"

namespace holdout {

namespace {

constexpr float kKickBackwards = 0.5f;
constexpr float kBulletSpeed = 30;
constexpr float kBulletLife = 5;
constexpr float kShellLife = 5;
constexpr float kShellPush = 600;
constexpr float kFlashLife = 0.1f;
constexpr float kHeavyBulletScale = 1.8f;
constexpr float kHeavyObsKillerRate = 1.5f;

/// Reach and timing by kind; a negative low end keeps the common draw.
struct Aim {
  EnemyType type;
  float reachMin, reachMax, maxRange, minRange, movingTime, speedRate;
};
constexpr Aim kCommon{EnemyType::SOLDER_ZOMBIE, -1, -1, 40, 8, 1, 1};
// A kind without a row here gets kCommon and the reach of 31 to 33 drawn in Init. Equal reach ends
// mean a fixed reach: the standing kinds use 55, while SOLDER_ZOMBIE_LEVEL2 draws between 20 and
// 25.
constexpr Aim kAims[] = {
    {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE, 55, 55, 370, 0, 0, 1.5f},
    {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE_LEVEL2, 55, 55, 370, 0, 0, 1.5f},
    {EnemyType::SOLDER_ZOMBIE_LEVEL2, 20, 25, 40, 8, 1, 1},
    {EnemyType::CRAZY_SOLDER_ZOMBIE_LEVEL2, 26, 28, 40, 8, 1.8f, 1},
    {EnemyType::SOLDER_ZOMBIE_LEVEL3, 22, 25, 40, 8, 0.8f, 1},
};

/// The standing soldiers are drawn in front of everything and fire heavier rounds.
bool Standing(EnemyType type) {
  return type == EnemyType::CRAZY_STAND_SOLDER_ZOMBIE || type == EnemyType::CRAZY_STAND_SOLDER_ZOMBIE_LEVEL2;
}

/// The limbs a blast tears off, by the number drawn.
constexpr RemovableBodyPart kBlastLimbs[] = {RemovableBodyPart::BackLeg, RemovableBodyPart::FrontArm,
                                             RemovableBodyPart::FrontLeg, RemovableBodyPart::BackArm};

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

}  // namespace

void ZombieSolder::Describe(Schema<ZombieSolder>& schema) {
  schema.Inherit<ZombieWalker>();
  schema.Field("isMan", &ZombieSolder::isMan);
  schema.Field("ThrowGo", &ZombieSolder::ThrowGo);
  schema.Field("Shell", &ZombieSolder::Shell);
  schema.Field("Flash", &ZombieSolder::Flash);
  schema.Field("ShootPoint", &ZombieSolder::ShootPoint);
  schema.Field("ShootTargetPoint", &ZombieSolder::ShootTargetPoint);
  schema.Field("ShellPoint", &ZombieSolder::ShellPoint);
  schema.Field("ShellTragetPoint", &ZombieSolder::ShellTragetPoint);
}

void ZombieSolderListener::Describe(Schema<ZombieSolderListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
  schema.Event("MonitorWeapon", &ZombieSolderListener::Nothing)
      .Event("DropWeapon", &ZombieSolderListener::Nothing);
}

void ZombieSolder::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                        int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  _isKickBack = false;
  AddListener<ZombieSolderListener>();
  if (holdout::Ragdoll* loose = Loose()) {
    loose->SetLayer(_baseOrderCount, &GetNode(), Standing(_type) ? SortingLayers::ForegroundClose : "");
    if (_carringTombstone) loose->SetMaskable();
  }
  FindStart();
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  _attRange = GetRandom(31.0f, 33.0f);
  LinkHitColliders();
  Aim aim = kCommon;
  for (const Aim& kind : kAims)
    if (kind.type == _type) aim = kind;
  if (aim.reachMin >= 0)
    _attRange = aim.reachMin == aim.reachMax ? aim.reachMin : GetRandom(aim.reachMin, aim.reachMax);
  MaxAttackRange = aim.maxRange;
  MinAttackRange = aim.minRange;
  AttackMovingTime = aim.movingTime;
  _speedRate = aim.speedRate;
  PlaceAndFace(!isMan);
  if (animator) animator->SetFloat(KickBackwardsName, kKickBackwards);
  Turn();
  InitFSM();
  SetHPBarlayer();
}

// The state acts before HitCheck, so a hit shows in the state's behaviour from the next frame on.
// A carried or waiting zombie returns before the ground checks and leaves its landing, falling and
// jump request alone.
void ZombieSolder::Step() {
  CheckDeathWhenPlayerLeft();
  BaseUpdate();
  fsm.CurrentState()->DoUpdate();
  HitCheck();
  if (_isCarring || _isWaittingForCar) return;
  CheckLand();
  CheckFall();
  CheckJump();
}

// Walking and aiming.

float ZombieSolder::TargetDistance() const {
  if (!_hitTargetAgent) return -1;
  return glm::distance(Flat(Position()), Flat(_hitTargetAgent->GetNode().Position()));
}

RoutePointBase* ZombieSolder::FindTarget(Vec3 foot) const {
  // Its reach is longer than the view is wide: it walks in before it shoots.
  if (!InView()) return nullptr;
  RoutePointManager* markers = RoutePointManager::Instance();
  return markers ? markers->GetSurvivorPointByDistance(_attRange, foot) : nullptr;
}

bool ZombieSolder::ReachTarget() {
  // With a tombstone still attached, the marker found stays in _hitTargetAgent but the state does
  // not change.
  if (Rising()) return false;
  return ZombieWalker::ReachTarget();
}

void ZombieSolder::EnterMove() {
  // Without a marker MoveFrame looks for one every frame; inside the band it first walks for
  // AttackMovingTime; too near, it goes straight back to shooting. For SOLDER_ZOMBIE_LEVEL3 a
  // marker 20 away means 0.8 seconds of walking, and one 6 away none.
  const float d = TargetDistance();
  if (d < 0) {
    needChangeByTime = false;
  } else if (InBand(d)) {
    needChangeByTime = true;
    changeTimer = 0;
  } else if (d <= MinAttackRange && !Rising()) {
    Request(Transition::Z_NeedAttack);
  }
}

// Unlike the base class it walks before it checks, so a zombie back from shooting tries a step
// even with its target in reach. prevPoint is stored last because CheckDirt, called inside Walk,
// compares the new position with the previous frame's.
void ZombieSolder::MoveFrame() {
  Walk(_speed, true, true);
  if (needChangeByTime) {
    changeTimer += Time::DeltaTime();
    if (changeTimer > AttackMovingTime) moveState->CheckTransition();
  } else {
    moveState->CheckTransition();
  }
  prevPoint = Position();
}

void ZombieSolder::ChangeToMoveState() {
  if (InState(StateID::Z_Attack)) Request(Transition::Z_NeedMove);
}

// Shooting.

void ZombieSolder::Attack() {
  // AttackFrame is empty for this kind, so the attack state fires nothing by itself and the shot
  // is made here. A call that comes after the state has changed is dropped. With a MaxAttackRange
  // of 40, a target at 45 or a lost marker makes it walk instead.
  if (!InState(StateID::Z_Attack)) return;
  const float d = TargetDistance();
  if (d >= 0 && d <= MaxAttackRange)
    Fire();
  else
    Request(Transition::Z_NeedMove);
}

void ZombieSolder::AttackEnd() {
  if (!InState(StateID::Z_Attack)) return;
  const float d = TargetDistance();
  // A target at or under MinAttackRange keeps it shooting without a walk. One beyond
  // MaxAttackRange is also left alone here, and the next Attack asks for the move.
  if (d < 0 || InBand(d)) Request(Transition::Z_NeedMove);
}

void ZombieSolder::Fire() {
  // Casing, sound and flash come before the test for the bullet's nodes, so a zombie that lacks
  // those still shows a shot.
  CreateShell();
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::Ak47Name), &GetNode(), false, false);
  FlashFireImagePlay();
  if (!ThrowGo || !ShootPoint || !ShootTargetPoint) return;
  // Bullets fly along their own x axis, turned in the picture's plane toward the aim point.
  const Vec3 d = ShootTargetPoint->Position() - ShootPoint->Position();
  // The marker decides only when to shoot; the direction comes from the two muzzle nodes. An
  // offset of (0, 2) gives a quarter turn and (-2, 0) a half turn.
  const Quat rotation = glm::angleAxis(std::atan2(d.y, d.x), Vec3(0, 0, 1));
  Node* bullet = ThrowGo->Instantiate(ShootPoint->Position(), rotation);
  if (auto* round = bullet->GetComponent<EnemyAk47Bullet>()) {
    round->Init(kBulletSpeed, _damage, BulletType::MG42, 0, -1);
    if (Standing(_type)) {
      bullet->SetLocalScale(bullet->LocalScale() * kHeavyBulletScale);
      round->ObsKillerRate(kHeavyObsKillerRate);
    }
  }
  Destroy(bullet, kBulletLife);
}

void ZombieSolder::CreateShell() {
  if (!Shell || !ShellPoint) return;
  Node* casing = Shell->Instantiate(ShellPoint->Position(), ShellPoint->Rotation());
  const float spin = Random::Range(-50.0f, 50.0f);
  casing->SetRotation(casing->Rotation() * glm::angleAxis(glm::radians(spin), Vec3(0, 0, 1)));
  if (Rigidbody* body = casing->GetComponent<Rigidbody>()) {
    const Vec3 toward = ShellTragetPoint ? ShellTragetPoint->Position() - ShellPoint->Position() : Vec3(0);
    // The offset is not normalized, so the gap between the two points sets the strength: 0.5 apart
    // gives a push of 300. Without a target point only the random sideways part is left.
    body->AddForce(Flat(toward) * kShellPush + Vec2(Random::Range(-100.0f, 100.0f), 0));
  }
  if (auto* piece = casing->GetComponent<holdout::Shell>()) piece->Init(spin, "");
  Destroy(casing, kShellLife);
}

void ZombieSolder::FlashFireImagePlay() {
  if (!Flash) return;
  EnemyManager* registry = EnemyManager::Instance();
  // The copy hangs under the enemy manager's node rather than the zombie's, so the side it faces,
  // its position and its rotation have to be carried over by hand.
  Node* flash = Instantiate(*Flash, registry ? &registry->GetNode() : nullptr);
  flash->SetActive(true);
  const Vec3 scale = flash->LocalScale();
  const float side = GetNode().LocalScale().x < 0 ? -1.0f : 1.0f;
  flash->SetLocalScale({scale.x * side, scale.y, scale.z});
  flash->SetPosition(Flash->Position());
  flash->SetRotation(Flash->Rotation());
  if (auto* play = flash->GetComponent<BulletFlash>()) play->Play();
  Destroy(flash, kFlashLife);
}

void ZombieSolder::PlayWeaponAttackSound() {
  if (Random::Range(0.0f, 1.0f) <= 0.5f) return;
  if (isMan)
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieAttack, Random::Range(0.0f, 1.0f) > 0.5f ? 1 : 4));
  else
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieWomanAttack, -1));
}

// Hits, landing and death.

void ZombieSolder::HitCheck() {
  // Only a physicsBullet interrupts this kind; other hits set the hit flag and leave it walking or
  // shooting. A zombie already in the hit state, or dead, gets the kick-back flag again but no
  // second transition.
  if (!_needBeHit) return;
  if (_hitType == DamageType::physicsBullet) {
    SetBool(KickBackName, true);
    _isKickBack = true;
    if (!InState(StateID::Z_BeHit) && !_isDeath) Request(Transition::Z_BeHit);
  } else {
    SetBool(HitName, true);
  }
  _needBeHit = false;
}

void ZombieSolder::OnLand() {
  isFlying = false;
  if (!InState(StateID::Z_Move)) return;
  SetBool(PatrolName, true);
  SetBool(RunName, true);
}

void ZombieSolder::CheckLand() {
  if (!isFlying || !GetBool(AirbornName) || !_controller || !_controller->OnGround(false)) return;
  SetBool(AirbornName, false);
  // isFlying stays set here. If OnLand has not cleared it by the next frame, Walk sees the run
  // flag and does so, and steps resume the frame after.
  if (InState(StateID::Z_Move)) SetBool(RunName, true);
}

void ZombieSolder::DeathReaction(float& delay) {
  if (_finalBehitPart == EnemyHitType::BOOMRIGHT || _finalBehitPart == EnemyHitType::BOOMLEFT) {
    RemoveAll(_boomPoint, boomPower, kBlastLimbs);
    SetTrigger(_finalBehitPart == EnemyHitType::BOOMRIGHT ? DieKickBackName : DieKickforwardName);
    if (_controller) _controller->BombPower(_boomPoint, boomPower, false);
    return;
  }
  if (_finalBehitPart == EnemyHitType::HEADSHOOT) {
    SetTrigger(HeadShootName);
    if (_controller) _controller->HeadShotPower(Random::Range(0.3f, 0.4f));
  } else if (_finalBehitPart == EnemyHitType::BURNING) {
    // Only burning lengthens the caller's delay; the other deaths leave it as it was passed in.
    deathState->StartBurning();
    delay += _burningTime;
  } else {
    SetTrigger(NormalDieName);
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieDeath, isMan ? 2 : 1));
  }
}

void ZombieSolder::ReportDeath() {
  if (_isBoss) return SelfDeath();
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(this, false);
}

}  // namespace holdout
