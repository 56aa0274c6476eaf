/*
 * Runs a boss that hangs at a fixed marker and alternates missiles and bombs, with up to two
 * shielded machine-gun sweeps as its health falls. Init places it and starts the state machine,
 * but Update does nothing until the entry clip's StartOver event. From then on MoveState counts
 * down to a skill and sets an animator parameter; the clip's events come back through the listener
 * to fire the weapon and to end the skill, which picks the next one. The sweep also moves the ball
 * by code and can end by its position. Death moves to DeathState, which has no way out.
 */
#include "bosses/sperry_ball_turret_boss.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "animation/animator.h"
#include "bosses/throwen_bomb.h"
#include "bosses/throwen_missile.h"
#include "data/data_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/vibration_demo.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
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
#include "zombies/ragdoll.h"

namespace holdout {

namespace {

using Skill = SperryBallTurretBossAttackType;

constexpr int kStartMarker = 99;
constexpr float kTargetReach = 1000;
// The wait between ordinary skills in seconds, before the random factor.
constexpr float kSkillInterval = 1.5f;
constexpr float kFirstSkillWait = 0.3f;
constexpr float kSweepSkillWait = 0.6f;
/// The timer never runs more than this in one frame, so a stall does not fire a skill at once.
constexpr float kMaxTimerStep = 0.05f;
// Shares of full health: with 1000 points the sweeps fall due at 600 and at 200.
constexpr float kFirstSweepHealth = 0.6f;
constexpr float kSecondSweepHealth = 0.2f;

constexpr float kSweepAcceleration = 2;
constexpr float kSweepTopSpeed = 2.4f;
constexpr float kSweepStartSpeed = 0.8f;
/// Coming back it brakes and returns twice as hard, at up to one and a half times its top speed.
constexpr float kSweepReturnRate = -2;
constexpr float kSweepReturnTop = -1.5f;

// Sprite alphas, written as parts of 255.
constexpr float kShieldInnerMax = 200.0f / 255;
constexpr float kShieldOuterLow = 15.0f / 255;
constexpr float kShieldPulse = 0.8f;

constexpr float kBulletSpeed = 45;
constexpr float kBulletLife = 5;
constexpr float kShellLife = 5;
constexpr float kShellPush = -600;
constexpr float kShellSpin = 50;
constexpr float kShellSideForce = 100;

constexpr float kMissileVolume = 0.7f;
constexpr float kMissilePitch = 1.3f;
// Spread is a share of the way from launch to target, rise a height in world units.
constexpr float kMissileSpreadLow = -0.15f, kMissileSpreadHigh = 0.25f;
constexpr float kMissileRiseLow = -1.5f, kMissileRiseHigh = 2.5f;
constexpr int kMissileIndex = 1;
constexpr float kBombSpreadLow = 0.05f, kBombSpreadHigh = 0.15f;

constexpr float kEffectSeconds = 5;
constexpr float kShieldBreakShake = 0.3f;
constexpr float kShieldBreakVolume = 0.6f;
constexpr float kShieldBreakPitch = 1.75f;
constexpr float kDeathShake = 0.5f;
constexpr float kDeathBoomPitch = 1.25f;
constexpr float kDeathWallPitch = 0.5f;
/// The wreck's pieces fly away from a point below and behind the ball.
constexpr Vec3 kFlingCentreOffset{-1.5f, -2, 0};
constexpr float kFlingImpulse = 12;

}  // namespace

// Binds the names used in content to the fields. Most of these references may be left empty, and
// the code below tests them before use.
void SperryBallTurretBoss::Describe(Schema<SperryBallTurretBoss>& schema) {
  schema.Inherit<EnemyBase>();
  schema.Field("animator", &SperryBallTurretBoss::animator);
  schema.Field("BodyCollider", &SperryBallTurretBoss::BodyCollider);
  schema.Field("MissileCollider", &SperryBallTurretBoss::MissileCollider);
  schema.Field("ShootPoint1", &SperryBallTurretBoss::ShootPoint1);
  schema.Field("FireFlash1", &SperryBallTurretBoss::FireFlash1);
  schema.Field("FireShell1", &SperryBallTurretBoss::FireShell1);
  schema.Field("FireShellTarget1", &SperryBallTurretBoss::FireShellTarget1);
  schema.Field("ShootPoint2", &SperryBallTurretBoss::ShootPoint2);
  schema.Field("FireFlash2", &SperryBallTurretBoss::FireFlash2);
  schema.Field("FireShell2", &SperryBallTurretBoss::FireShell2);
  schema.Field("FireShellTarget2", &SperryBallTurretBoss::FireShellTarget2);
  schema.Field("FlashTex", &SperryBallTurretBoss::FlashTex);
  schema.Field("MissileShootPoint", &SperryBallTurretBoss::MissileShootPoint);
  schema.Field("DropBombPoint", &SperryBallTurretBoss::DropBombPoint);
  schema.Field("MissileTemplate", &SperryBallTurretBoss::MissileTemplate);
  schema.Field("BombTemplate", &SperryBallTurretBoss::BombTemplate);
  schema.Field("BulletTemplate", &SperryBallTurretBoss::BulletTemplate);
  schema.Field("ShellTemplate", &SperryBallTurretBoss::ShellTemplate);
  schema.Field("ShieldInner", &SperryBallTurretBoss::ShieldInner);
  schema.Field("ShieldOuter", &SperryBallTurretBoss::ShieldOuter);
  schema.Field("Ball", &SperryBallTurretBoss::Ball);
  schema.Field("Hangger", &SperryBallTurretBoss::Hangger);
  schema.Field("MoveOverPoint", &SperryBallTurretBoss::MoveOverPoint);
  schema.Field("Parts", &SperryBallTurretBoss::Parts);
  schema.Field("FallSmokes", &SperryBallTurretBoss::FallSmokes);
  schema.Field("FollowSmokes", &SperryBallTurretBoss::FollowSmokes);
}

void SperryBallTurretBossListener::Describe(Schema<SperryBallTurretBossListener>& schema) {
  using L = SperryBallTurretBossListener;
  // A skill has one event that fires and one that ends it, and the template argument tells which
  // skill it is. The bomb's end event goes by another name, FallSkillEnd. The last two names are
  // accepted but do nothing.
  schema.Event("StartOver", &L::Relay<&SperryBallTurretBoss::StartOver>)
      .Event("ShootAttack", &L::AttackEvent<Skill::Shoot>)
      .Event("MissileAttack", &L::AttackEvent<Skill::Missile>)
      .Event("FallBombAttack", &L::AttackEvent<Skill::FallBomb>)
      .Event("ShootEnd", &L::EndEvent<Skill::Shoot>)
      .Event("MissileEnd", &L::EndEvent<Skill::Missile>)
      .Event("FallSkillEnd", &L::EndEvent<Skill::FallBomb>)
      .Event("Unflash", &L::Relay<&SperryBallTurretBoss::Unflash>)
      .Event("PlayMoveSound", &L::Relay<&SperryBallTurretBoss::PlayMoveSound>)
      .Event("DecouplePrimaryEnd", &L::Relay<&SperryBallTurretBoss::DecouplePrimaryEnd>)
      .Event("StartFall", &L::Nothing)
      .Event("DecouplePrimary", &L::Nothing);
}

SperryBallTurretBoss::SperryBallTurretBoss() = default;
SperryBallTurretBoss::~SperryBallTurretBoss() = default;

// The ball that the sweep moves is the animator's node, not the boss's own.
Node* SperryBallTurretBoss::AnimatorNode() const { return animator ? &animator->GetNode() : nullptr; }

void SperryBallTurretBoss::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow,
                                int typeSet, int baseOrderCount) {
  shoot_acc = kSweepAcceleration;
  shootMoveBack = false;
  shoot_maxSpeed = kSweepTopSpeed;
  shoot_currSpeed = kSweepStartSpeed;
  // Shares of _damage: at 40, a bullet does 10, a missile 40 and a bomb 60.
  ShootDamageRate = 0.25f;
  MissileDamageRate = 1;
  BombDamageRate = 1.5f;
  ShieldInnerMax = kShieldInnerMax;
  // The pulse's range is half authored: the inner picture's own alpha is its low end and the outer
  // picture's own alpha is its high end, with constants for the other ends. They must be read
  // here, before SheildUpdate starts to change the colours.
  ShieldInnerLow = ShieldInner ? ShieldInner->GetColor().a : 0;
  ShieldOuterLow = kShieldOuterLow;
  ShieldOuterMax = ShieldOuter ? ShieldOuter->GetColor().a : 0;

  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);

  if (Shied) Shied->SetActive(false);
  _isKickBack = false;
  _isRaging = false;
  _speedRate = 1;
  // The listener sits on the animator's node, beside the clips whose events it takes, and reaches
  // the boss through its owner.
  if (Node* node = AnimatorNode()) node->AddComponent<SperryBallTurretBossListener>()->SetOwner(this);
  startScaleX = GetNode().LocalScale().x;

  // It hangs at its own marker whatever its route; without one it stays where it was made.
  RoutePointManager* markers = RoutePointManager::Instance();
  Node* marker = markers ? markers->GetPoint(RoutePointType::EnemyStartPoint, kStartMarker) : nullptr;
  startPos = marker ? marker : &GetNode();
  _bodyHitRate = 1;
  _attRange = Random::Range(2.2f, 2.5f);
  MaxAttackRange = 2.8f;
  SetCollider(MissileCollider.Get());
  SetCollider(BodyCollider.Get());

  _attackNextInvoke = kSkillInterval;
  // Overwritten by the first entry of the working state, but still a place in the recorded draws.
  _attackInvokeTimer = GetRandom(1 - _attackInvokeFloat, 1 + _attackInvokeFloat) * kSkillInterval;
  GetNode().SetPosition(startPos->Position());
  // Its entry clip, not the boss banner, makes it ready.
  readyToWork = false;

  // The machine is handed plain pointers while the boss owns the states, so they must last as long
  // as the machine is used. Both are added before Start, and the single transition leads from
  // working to death.
  moveState = std::make_unique<MoveState>(this);
  deathState = std::make_unique<DeathState>(this);
  moveState->AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  fsm.AddState(moveState.get());
  fsm.AddState(deathState.get());
  fsm.Start(StateID::Z_Move);

  SetHPBarlayer();
  // The shield's bar stays hidden until a sweep raises the shield.
  if (ShieldHPSlider && ShieldHPSlider->Parent()) ShieldHPSlider->Parent()->SetActive(false);
}

// The frame.

void SperryBallTurretBoss::Update() {
  // Until StartOver sets readyToWork, neither the skill timer nor the hit check runs.
  if (!readyToWork || !fsm.CurrentState()) return;
  if (const GameUIManager* hud = GameUIManager::Instance(); hud && hud->isPause) return;
  HpCheckChanged();
  if (HPSlider) ChangeHpBar();
  if (ShieldHPSlider) ChangeShieldHpBar();
  HPBarHide();
  // Taken before DoUpdate, which may change the state. Outside the working state the shield does
  // not pulse.
  const bool working = fsm.CurrentState() == moveState.get();
  if (working && Shied && Shied->ActiveSelf()) SheildUpdate();
  // A frame of 0.3 s takes only 0.05 off the timer. It also runs on during a skill, which does no
  // harm: MoveState ignores it then, and SkillEnd sets it afresh.
  _attackInvokeTimer -= std::min(Time::DeltaTime(), kMaxTimerStep);
  fsm.CurrentState()->DoUpdate();
  HitCheck();
}

void SperryBallTurretBoss::OnDestroy() {
  if (fsm.CurrentState()) fsm.CurrentState()->DoDestroy();
}

// Clip events.

void SperryBallTurretBoss::StartOver() {
  // The ball's place at the end of the entry clip is where each sweep returns to. It is recorded
  // in the call that lets Update begin, so no sweep can start without it.
  readyToWork = true;
  if (Hangger) HanggerStartPoint = Hangger->Position();
  if (Node* node = AnimatorNode()) BallStartPoint = node->Position();
}

// A clip may still send its event after the boss has died; nothing is fired then.
void SperryBallTurretBoss::Attack(SperryBallTurretBossAttackType type) {
  if (_isDeath) return;
  switch (type) {
    case Skill::Shoot:
      return Shoot();
    case Skill::Missile:
      return Missile();
    case Skill::FallBomb:
      return DropBomb();
  }
}

// The type is not needed, since MoveState knows which skill is running. Both a clip's end event
// and ShootMove lead here, and a second call for the same skill changes nothing in MoveState.
void SperryBallTurretBoss::SkillEnd(SperryBallTurretBossAttackType) {
  if (fsm.CurrentState() == moveState.get()) moveState->SkillEnd();
  HideFlashes();
  if (animator) animator->SetBool(ShootName, false);
}

void SperryBallTurretBoss::Unflash() { HideFlashes(); }

void SperryBallTurretBoss::PlayMoveSound() {
  PlayAt(AudioName::GetAudioByIndex(AudioName::BallBossMove, -1), Position());
}

// The clip and DeathState may both ask for the wreck. BreakApart hides each part it flings, so
// whichever comes second finds nothing left to fling.
void SperryBallTurretBoss::DecouplePrimaryEnd() { BreakApart(); }

// Silent when there is no audio manager.
void SperryBallTurretBoss::PlayAt(std::string_view name, const Vec3& at, float volume, float pitch) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(name), at, volume, pitch, false, false);
}

// The machine guns.

SperryBallTurretBoss::Gun SperryBallTurretBoss::GunOf(int number) const {
  // Any number but 1 means the second gun.
  if (number == 1) return {ShootPoint1.Get(), FireFlash1.Get(), FireShell1.Get(), FireShellTarget1.Get()};
  return {ShootPoint2.Get(), FireFlash2.Get(), FireShell2.Get(), FireShellTarget2.Get()};
}

void SperryBallTurretBoss::HideFlashes() {
  for (const Ref<Node>* flash : {&FireFlash1, &FireFlash2})
    if (*flash) (*flash)->SetActive(false);
}

// Each shot event fires both guns but sounds once. With ShootDamageRate at 0.25, two bullets that
// hit do half of _damage together.
void SperryBallTurretBoss::Shoot() {
  FireGun(GunOf(1), true);
  FireGun(GunOf(2), false);
}

// The casing and the flash need their own parts only, so they still appear when the bullet cannot
// be made.
void SperryBallTurretBoss::FireGun(const Gun& gun, bool withSound) {
  CreateShell(gun);
  if (withSound)
    if (MyAudioManager* audio = MyAudioManager::Instance())
      audio->Play(std::string(AudioName::SperryBallMachineGunName), &GetNode(), false, false);
  FlashFireImagePlay(gun);
  if (!BulletTemplate || !gun.muzzle || !gun.flash) return;
  // The flash sits ahead of the muzzle, so the barrel's line runs from one to the other; the bullet
  // flies along its own x axis, which in the picture's plane needs only a turn about z.
  const Vec3 d = gun.flash->Position() - gun.muzzle->Position();
  const Quat rotation = glm::angleAxis(std::atan2(d.y, d.x), Vec3(0, 0, 1));
  Node* bullet = BulletTemplate->Instantiate(gun.muzzle->Position(), rotation);
  if (auto* round = bullet->GetComponent<EnemyAk47Bullet>())
    round->Init(kBulletSpeed, _damage * ShootDamageRate, BulletType::MG42, 0, -1);
  Destroy(bullet, kBulletLife);
}

// One spin, in degrees, serves twice: as the casing's starting tilt and as the value handed to its
// own component.
void SperryBallTurretBoss::CreateShell(const Gun& gun) {
  if (!ShellTemplate || !gun.shell) return;
  const float spin = Random::Range(-kShellSpin, kShellSpin);
  Node* casing = ShellTemplate->Instantiate(gun.shell->Position(), gun.shell->Rotation());
  // Multiplying on the right turns the casing about its own z axis, on top of the ejection point's
  // rotation.
  casing->SetRotation(casing->Rotation() * glm::angleAxis(glm::radians(spin), Vec3(0, 0, 1)));
  if (Rigidbody* body = casing->GetComponent<Rigidbody>()) {
    // `away` points from the target to the ejection point, and the negative push turns it round,
    // so the casing flies towards the target. With the target 0.1 to the right, away.x is -0.1 and
    // the force is 60 to the right, before up to 100 of random side force. Without a target only
    // the random part acts.
    const Vec3 away = gun.shellTarget ? gun.shell->Position() - gun.shellTarget->Position() : Vec3(0);
    body->AddForce(Vec2(away.x, away.y) * kShellPush +
                   Vec2(Random::Range(-kShellSideForce, kShellSideForce), 0));
  }
  if (auto* piece = casing->GetComponent<holdout::Shell>()) piece->Init(spin, "");
  Destroy(casing, kShellLife);
}

void SperryBallTurretBoss::FlashFireImagePlay(const Gun& gun) {
  if (!gun.flash) return;
  gun.flash->SetActive(true);
  // With no pictures to choose from, the flash shows the one it already has; the index below needs
  // a list that is not empty.
  if (FlashTex.empty()) return;
  if (auto* sprite = gun.flash->GetComponent<SpriteRenderer>())
    sprite->SetSprite(FlashTex[static_cast<size_t>(Random::Range(0, static_cast<int>(FlashTex.size())))]);
}

// The missile and the bomb.

bool SperryBallTurretBoss::TargetCar(Vec3& car) const {
  const EnemyAttackPoint* marker = _hitTargetAgent.Get();
  if (!marker) return false;
  car = (marker->CarPoint ? marker->CarPoint.Get() : &marker->GetNode())->Position();
  return true;
}

void SperryBallTurretBoss::Missile() {
  Vec3 c;
  // With its strike marker gone there is nothing to aim at: the shot is skipped.
  if (!MissileTemplate || MissileShootPoint.empty() || !TargetCar(c)) return;
  const int count = static_cast<int>(MissileShootPoint.size());
  // A replayed draw may lie outside this template's launch points.
  const int pick = std::clamp(GetRandom(0, count), 0, count - 1);
  // An empty entry in the list launches from the boss's own node.
  const Node* from = MissileShootPoint[static_cast<size_t>(pick)]
                         ? MissileShootPoint[static_cast<size_t>(pick)].Get()
                         : &GetNode();
  Node* missile = MissileTemplate->Instantiate(from->Position(), from->Rotation());
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::MissileLaunchName), &GetNode(), kMissileVolume, kMissilePitch, false,
                false);
  const Vec3 s = missile->Position();
  // Both go through GetRandom, whose draws can be replayed, so the order of launch point, spread
  // and rise has to stay as it is.
  const float spread = GetRandom(kMissileSpreadLow, kMissileSpreadHigh);
  const float rise = GetRandom(kMissileRiseLow, kMissileRiseHigh);
  // Launched from (10, 5) at a car at (0, 1), a spread of 0.25 moves the end past it to (-2.5, 0),
  // and a rise of 2 lifts that to (-2.5, 2). A spread of -0.15 falls short instead, at (1.5, 1.6)
  // before the rise.
  const Vec3 end = c + (c - s) * spread + Vec3(0, 1, 0) * rise;
  if (auto* flight = missile->GetComponent<ThrowenMissile>())
    flight->InitMissile(s, end, _damage * MissileDamageRate, ThrowenMissileType::Elegant, kMissileIndex);
}

void SperryBallTurretBoss::DropBomb() {
  Vec3 c;
  // With anything missing, the drop is skipped before any bomb is made.
  if (!BombTemplate || !DropBombPoint || !TargetCar(c)) return;
  // The identity rotation: the bomb starts unturned, whatever the drop point's rotation.
  Node* bomb = BombTemplate->Instantiate(DropBombPoint->Position(), Quat(1, 0, 0, 0));
  const Vec3 s = bomb->Position();
  if (auto* thrown = bomb->GetComponent<ThrowenBomb>())
    thrown->Init(s, c + (c - s) * Random::Range(kBombSpreadLow, kBombSpreadHigh), _damage * BombDamageRate);
}

// The sweep and the shield.

void SperryBallTurretBoss::ShootMove() {
  // Positive speed moves the ball left. Going out, it gains 2 a second from 0.8 and reaches 2.4
  // after 0.8 s. Coming back, the rate is 2 * -2 = -4 a second, so from 2.4 the ball still drifts
  // left for 0.6 s, then turns and reaches its limit of -3.6 after 1.5 s in all.
  Node* ball = AnimatorNode();
  if (!ball) return;
  const float dt = Time::DeltaTime();
  if (!shootMoveBack) {
    shoot_currSpeed = std::min(shoot_currSpeed + shoot_acc * dt, shoot_maxSpeed);
  } else {
    // The guns show no fire on the way back.
    HideFlashes();
    shoot_currSpeed =
        std::max(shoot_currSpeed + shoot_acc * dt * kSweepReturnRate, kSweepReturnTop * shoot_maxSpeed);
  }
  ball->SetPosition(ball->Position() + Vec3(-1, 0, 0) * shoot_currSpeed * dt);
  if (!shootMoveBack) {
    // Reaching this point is one way to turn back, the loss of the shield in ShieldGetHit the
    // other.
    if (MoveOverPoint && ball->Position().x <= MoveOverPoint->Position().x) shootMoveBack = true;
  } else if (ball->Position().x >= BallStartPoint.x) {
    // The last step may overshoot, so the ball is put exactly on its start and successive sweeps
    // do not drift.
    ball->SetPosition(BallStartPoint);
    SkillEnd(Skill::Shoot);
  }
}

// Prepares a sweep: outward direction, starting speed and a full shield. The shield's health is a
// share of the boss's full health, not of what is left, so both sweeps get the same; a share of
// 0.1 of 5000 gives 500.
void SperryBallTurretBoss::ResumeSheild() {
  shootMoveBack = false;
  if (!Shied) return;
  shoot_currSpeed = kSweepStartSpeed;
  currShiedHP = ShiedHPPercent * _maxHP;
  if (ShieldHPSlider && ShieldHPSlider->Parent()) ShieldHPSlider->Parent()->SetActive(true);
  Shied->SetActive(true);
}

// Fades the two pictures against each other: as the inner one brightens the outer one dims, and
// the other way round. Only the inner alpha is tested, and it turns both. With d at 0.8 either way
// takes 1 / 0.8 = 1.25 s.
void SperryBallTurretBoss::SheildUpdate() {
  if (!ShieldInner || !ShieldOuter) return;
  const float a = ShieldInner->GetColor().a;
  float d = kShieldPulse;
  // Brightening: (low - max) is negative and so is d, so the inner alpha rises. A low of 0.2 and a
  // max of about 0.78 give about 0.47 a second. On the frame that passes a limit only the flag
  // changes; the direction follows on the next frame.
  if (isShiedAlphaAdd) {
    d = -kShieldPulse;
    if (a > ShieldInnerMax) isShiedAlphaAdd = false;
  } else if (a < ShieldInnerLow) {
    isShiedAlphaAdd = true;
  }
  const float dt = Time::DeltaTime();
  const Color inner = ShieldInner->GetColor();
  const Color outer = ShieldOuter->GetColor();
  ShieldInner->SetColor(inner.WithAlpha(inner.a + (ShieldInnerLow - ShieldInnerMax) * d * dt));
  ShieldOuter->SetColor(outer.WithAlpha(outer.a + (ShieldOuterMax - ShieldOuterLow) * d * dt));
}

void SperryBallTurretBoss::ShieldGetHit(float damage) {
  // The base takes the hit first; what follows is for a shield with no health left.
  EnemyBase::ShieldGetHit(damage);
  if (currShiedHP > 0) return;
  const Vec3 at = Ball ? Ball->Position() : Position();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::MissileHit, at, kEffectSeconds);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kShieldBreakShake);
  PlayAt(AudioName::BigBoom, at, kShieldBreakVolume, kShieldBreakPitch);
  // The trigger plays the heavy hit, and clearing the bool stops the shooting clip, which would
  // otherwise hold on to it.
  if (animator) {
    animator->SetTrigger(BigHitName);
    animator->SetBool(ShootName, false);
  }
  HideFlashes();
  // The skill is not ended here: the ball still has to come home, and ShootMove brakes it from its
  // present speed and calls SkillEnd at the start point.
  shootMoveBack = true;
}

void SperryBallTurretBoss::ShieldPhysics() {
  // With the node inactive, Update stops the pulse as well.
  if (Shied) Shied->SetActive(false);
}

// Death.

void SperryBallTurretBoss::OnDeath() { fsm.PerformTransition(Transition::Z_NeedDeath); }

void SperryBallTurretBoss::RemoveAllCollider() {
  if (BodyCollider) BodyCollider->SetEnabled(false);
}

// Replaces each visible part with a loose copy that has a body of its own and is flung outwards.
// The originals are hidden, not destroyed, which is also the mark that they have flown.
void SperryBallTurretBoss::BreakApart() {
  if (FallSmokes) FallSmokes->SetActive(true);
  for (const Ref<Node>& smoke : FollowSmokes)
    if (smoke) smoke->SetActive(true);
  const Vec3 centre = (BodyCollider ? BodyCollider->GetNode().Position() : Position()) + kFlingCentreOffset;
  for (const Ref<Node>& part : Parts) {
    // A piece already flung is hidden: it flies once.
    if (!part || !part->ActiveInHierarchy()) continue;
    // The copy goes under the boss's parent, so it no longer follows the boss, and its scale,
    // position and rotation have to be carried over by hand.
    Node* piece = Instantiate(*part, GetNode().Parent());
    piece->SetLocalScale(part->LossyScale());
    piece->SetPosition(part->Position());
    piece->SetRotation(part->Rotation());
    auto* body = piece->AddComponent<Rigidbody>();
    body->SetGravityScale(DataManager::GScale);
    if (Collider* collider = piece->GetComponent<Collider>()) {
      collider->SetEnabled(true);
      // A piece starts inside the boss's own colliders, and without this the physics would push it
      // out of them instead of letting it fly.
      for (const Ref<Collider>* own : {&BodyCollider, &MissileCollider})
        if (*own) Physics::IgnoreCollision(*collider, **own);
    }
    // A part at the body collider's own position is (1.5, 2) from the centre, which normalises to
    // (0.6, 0.8) and gives an impulse of (7.2, 9.6), up and to the right. Each piece gets the same
    // strength, whatever its distance.
    const Vec3 away = part->Position() - centre;
    const Vec2 flat{away.x, away.y};
    // Normalising a zero vector would give NaN, so a part exactly at the centre gets no push and
    // simply falls.
    body->AddImpulse((glm::length(flat) > 0 ? glm::normalize(flat) : flat) * kFlingImpulse);
    part->SetActive(false);
    // Death sets removalDelay_ first, so its pieces go together with the wreck; without a positive
    // delay the usual one serves.
    Destroy(piece, removalDelay_ > 0 ? removalDelay_ : EnemyRemovalDelay());
  }
}

SperryBallTurretBoss::DeathState::DeathState(SperryBallTurretBoss* owner) : target(owner) {
  stateID = StateID::Z_Death;
}

// The removal delay has to be set before BreakApart, which reads it for the pieces. The boss's
// node is destroyed only after that delay, so the wreck stays in view while the boss is taken off
// the registry at once.
void SperryBallTurretBoss::DeathState::DoBeforeEntering() {
  SperryBallTurretBoss& t = *target;
  isBurning = false;
  const Vec3 at = t.Ball ? t.Ball->Position() : t.Position();
  if (ParticlesManager* effects = ParticlesManager::Instance()) {
    effects->CreateParticle(ParticlesManager::MissileHit, at, kEffectSeconds);
    effects->CreateParticle(ParticlesManager::Stone, at, kEffectSeconds);
  }
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kDeathShake);
  t.PlayAt(AudioName::BigBoom, at, 1, kDeathBoomPitch);
  t.PlayAt(AudioName::CanWallDeath, at, 1, kDeathWallPitch);
  // As for every boss, a burning death keeps the wreck for the burning time too.
  t.removalDelay_ =
      EnemyRemovalDelay() + (t._finalBehitPart == EnemyHitType::BURNING ? t._burningTime : 0.0f);
  t.BreakApart();
  t.RemoveAllCollider();
  Destroy(&t.GetNode(), t.removalDelay_);
  t.RelieveSelf();
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(&t, t.IsDe);
}

// The working state.

SperryBallTurretBoss::MoveState::MoveState(SperryBallTurretBoss* owner) : target(owner) {
  stateID = StateID::Z_Move;
}

void SperryBallTurretBoss::MoveState::DoBeforeEntering() {
  // The set-up happens once, so entering again would neither draw a new first skill nor reset the
  // sweep count.
  if (entered_) return;
  entered_ = true;
  SperryBallTurretBoss& t = *target;
  shootSkillCount = 0;
  // Counted from StartOver, since Update leaves the timer alone before it.
  t._attackInvokeTimer = kFirstSkillWait;
  // The first skill is a missile or a bomb; a sweep can come only from SkillEnd.
  currAttackType = Random::Range(1, 3) == 1 ? Skill::Missile : Skill::FallBomb;
  const RoutePointManager* markers = RoutePointManager::Instance();
  const Vec3 feet = t.FootPoint ? t.FootPoint->Position() : t.Position();
  // The target is the strike marker found from the boss's feet. A point of another type casts to
  // null, as does no point at all, and then missiles and bombs are skipped while their clips still
  // play.
  t._hitTargetAgent = markers ? dynamic_cast<EnemyAttackPoint*>(markers->GetPointByDistance(
                                    RoutePointType::EnemyAttackPoint, kTargetReach, feet))
                              : nullptr;
}

void SperryBallTurretBoss::MoveState::DoBeforeLeaving() {
  if (target->animator) target->animator->SetSpeed(1);
}

void SperryBallTurretBoss::MoveState::DoUpdate() {
  SperryBallTurretBoss& t = *target;
  t.prevPoint = t.Position();
  // isAttacking holds back the next skill until SkillEnd, however far below zero the timer has
  // run.
  if (t._attackInvokeTimer <= 0 && !isAttacking) {
    isAttacking = true;
    isWaitting = false;
    t.PlayMoveSound();
    switch (currAttackType) {
      // A bool, not a trigger, because the guns keep firing for the length of the sweep; SkillEnd
      // or the loss of the shield clears it.
      case Skill::Shoot:
        if (t.animator) t.animator->SetBool(t.ShootName, true);
        t.PlayAt(AudioName::BallBossShield, t.Position());
        t.ResumeSheild();
        break;
      // Only the clip starts here. The missile, like the bomb, is made when the clip's attack
      // event calls Attack.
      case Skill::Missile:
        t.HideFlashes();
        if (t.animator) t.animator->SetTrigger(t.MissileName);
        break;
      case Skill::FallBomb:
        t.HideFlashes();
        if (t.animator) t.animator->SetTrigger(t.FallSkillName);
        break;
    }
  }
  // Also runs on the frame that starts the sweep, after ResumeSheild has set the speed and the
  // direction.
  if (isAttacking && currAttackType == Skill::Shoot) t.ShootMove();
}

void SperryBallTurretBoss::MoveState::SkillEnd() {
  // ShootMove and the ShootEnd event can both report the same sweep. Without this the second
  // report would draw again and replace the skill just chosen.
  if (!isAttacking) return;
  SperryBallTurretBoss& t = *target;
  isAttacking = false;
  // With _attackInvokeFloat at 0.2 the wait is 1.2 to 1.8 s. The draw is made even when a sweep
  // replaces it with 0.6 below, so each path uses it up alike.
  t._attackInvokeTimer = kSkillInterval * t.GetRandom(1 - t._attackInvokeFloat, 1 + t._attackInvokeFloat);
  // Health is looked at only when a skill ends, and a due sweep goes before the alternation. From
  // 1000 points, ending a skill at 550 brings the first sweep and ending one at 150 the second. A
  // fall from 700 to 100 within one skill brings both in a row, as the first sweep's end already
  // meets the second limit. After that the count is 2 and no more come.
  if (t._hp <= t._maxHP * kFirstSweepHealth && shootSkillCount == 0) {
    shootSkillCount = 1;
    t._attackInvokeTimer = kSweepSkillWait;
    currAttackType = Skill::Shoot;
  } else if (t._hp <= t._maxHP * kSecondSweepHealth && shootSkillCount == 1) {
    shootSkillCount = 2;
    t._attackInvokeTimer = kSweepSkillWait;
    currAttackType = Skill::Shoot;
  } else if (currAttackType == Skill::Missile) {
    currAttackType = Skill::FallBomb;
  } else if (currAttackType == Skill::FallBomb) {
    currAttackType = Skill::Missile;
  } else {
    // Reached after a sweep, which has no partner to alternate with. The clamp keeps a replayed
    // draw within 1 and 2, so a 5 counts as 2 and picks the bomb.
    currAttackType = std::clamp(t.GetRandom(1, 3), 1, 2) == 1 ? Skill::Missile : Skill::FallBomb;
  }
}

}  // namespace holdout
