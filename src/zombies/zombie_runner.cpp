#include "zombies/zombie_runner.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "bosses/throwen_arm_club.h"
#include "data/all_level_data.h"
#include "enemies/enemy_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/ghost_sprite.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "framework/vibration_demo.h"
#include "graphics/camera.h"
#include "physics/collider.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_mananger.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"
#include "zombies/zombie_runner_states.h"

namespace holdout {

namespace {

constexpr float kJumpVolume = 0.3f;
constexpr float kWallJumpPower = 1.5f;
constexpr float kKickBackwards = 0.5f;
constexpr float kAttackInterval = 1.5f;
constexpr float kBurningFireSeconds = 10;
constexpr float kRageSpeedFactor = 3;
constexpr float kDerivativeSpeedFactor = 1.5f;
constexpr float kBombEffectSeconds = 5;
constexpr float kBombShake = 0.1f;
constexpr float kBombPitch = 1.75f;
constexpr float kGhostDensity = 0.15f;
constexpr float kBurningRunRate = 1.5f;

/// Reach by kind: the dog lunges from farther.
struct Reach {
  float min, max, strike;
};
constexpr Reach kDogReach{2.8f, 3, 3.5f};
constexpr Reach kRunnerReach{2.2f, 2.5f, 2.8f};
constexpr Reach kFarReach{14, 15, 33};
constexpr Reach kWaitressFarReach{16.8f, 18, 33};

/// Where the two split-offs land, and the trail that leads to each, as multiples of the side.
struct SplitOff {
  Vec3 trail, spawn;
};
constexpr std::array<SplitOff, 2> kSplitOffs = {{{{6.5f, 2.5f, 0}, {4.5f, 2.5f, 0}},  //
                                                 {{1.5f, 4.5f, 0}, {1.5f, 4.5f, 0}}}};

/// The waitress throws a fan of two or three clubs; everyone else throws one straight.
constexpr std::array<Vec3, 1> kOneClub = {Vec3(0)};
constexpr std::array<Vec3, 3> kThreeClubs = {Vec3(5, -5, 0), Vec3(0), Vec3(-5, 5, 0)};
constexpr std::array<Vec3, 2> kTwoClubs = {Vec3(-3.3f, 3.3f, 0), Vec3(3.3f, -3.3f, 0)};

bool RagesAtHalf(EnemyType type) {
  return type == EnemyType::ZOMBIE_NAZI_RAGER || type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2;
}

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

}  // namespace

// Set-up.

void ZombieRunner::Describe(Schema<ZombieRunner>& schema) {
  schema.Inherit<EnemyBase>();
  schema.Field("animator", &ZombieRunner::animator);
  schema.Field("Ragdoll", &ZombieRunner::Ragdoll);
  schema.Field("HeadCollider", &ZombieRunner::HeadCollider);
  schema.Field("FrontArmCollider", &ZombieRunner::FrontArmCollider);
  schema.Field("BackArmCollider", &ZombieRunner::BackArmCollider);
  schema.Field("FrontLegCollider", &ZombieRunner::FrontLegCollider);
  schema.Field("BackLegCollider", &ZombieRunner::BackLegCollider);
  schema.Field("BodyCollider", &ZombieRunner::BodyCollider);
  schema.Field("canRage", &ZombieRunner::canRage);
  schema.Field("canJumpOverSimpleObs", &ZombieRunner::canJumpOverSimpleObs);
  schema.Field("canFarAttackMode", &ZombieRunner::canFarAttackMode);
  schema.Field("ThrowenObj", &ZombieRunner::ThrowenObj);
  schema.Field("FarAttPart", &ZombieRunner::FarAttPart);
  schema.Field("Boomer", &ZombieRunner::Boomer);
  schema.Field("BombPoint", &ZombieRunner::BombPoint);
}

ZombieRunner::ZombieRunner() = default;
ZombieRunner::~ZombieRunner() = default;

void ZombieRunner::Init(Vec3 pos, const EnemyData& enemyData, bool needMove, int typeSet,
                        int baseOrderCount) {
  if (EnemyController* body = GetComponent<EnemyController>()) body->SetPostion(pos);
  ItemData item;
  item.type = enemyData.type;
  item.routeIndex = -1;
  Init(item, enemyData, needMove, typeSet, baseOrderCount);
}

void ZombieRunner::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                        int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  ignoreAttackPoint = nullptr;
  _isKickBack = false;
  _isRaging = !canRage;
  if (animator) animator->GetNode().AddComponent<ZombieRunnerListener>()->SetOwner(this);
  _speedRate = 1;
  SetUpKind();

  if (holdout::Ragdoll* loose = Loose()) {
    loose->SetLayer(_baseOrderCount, &GetNode(), "");
    if (_carringTombstone) loose->SetMaskable();
  }
  startScaleX = GetNode().LocalScale().x;
  Node* marker = nullptr;
  if (routeIndex >= 0)
    if (RoutePointManager* markers = RoutePointManager::Instance())
      marker = markers->GetPoint(RoutePointType::EnemyStartPoint, routeIndex);
  // Without its start marker the runner starts where it stands.
  startPos = marker ? marker : &GetNode();
  _headCollider = HeadCollider ? &HeadCollider->GetNode() : nullptr;

  const bool heavy = _type == EnemyType::ZOMBIE_MAN_TRISHCAN;
  _bodyHitRate = heavy ? 1.5f : 1;
  _ArmHitRate = _LegHitRate = heavy ? 1.2f : 1;

  const Reach reach = !canFarAttackMode
                          ? (data.type == static_cast<int>(EnemyType::DOG_ZOMBIE) ? kDogReach : kRunnerReach)
                      : _type == EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS ? kWaitressFarReach
                                                                       : kFarReach;
  _attRange = GetRandom(reach.min, reach.max);
  MaxAttackRange = reach.strike;
  if (canFarAttackMode) canJumpOverSimpleObs = false;

  for (Collider* collider : {HeadCollider.Get(), FrontArmCollider.Get(), BackArmCollider.Get(),
                             FrontLegCollider.Get(), BackLegCollider.Get(), BodyCollider.Get()})
    if (collider) SetCollider(collider);

  _attackNextInvoke = kAttackInterval;
  _attackInvokeTimer = GetRandom(1 - _attackInvokeFloat, 1 + _attackInvokeFloat) * kAttackInterval;
  if (!_isCarring && routeIndex >= 0 && _controller) _controller->SetPostion(startPos->Position());

  if (_isMan)
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombiesSpawn, Random::Range(0.0f, 1.0f) > 0.5f ? 2 : 4));
  else
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieWomanSpawn, -1));

  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale({-startScaleX, scale.y, scale.z});
  if (animator) animator->SetFloat(KickBackwardsName, kKickBackwards);
  if (_controller) _controller->Turn();
  InitFSM();
  SetHPBarlayer();
  if (_type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) HideShield();
}

void ZombieRunner::SetUpKind() {
  switch (_type) {
    case EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2:
      if (GetRandom(0.0f, 1.0f) > 0.5f) canFarAttackMode = true;
      break;
    case EnemyType::STAND_ONLY_NROMAL_ZOMBIE:
      needMove = false;
      break;
    case EnemyType::BLUEMAN_DIVIDE:
      canDivide = true;
      ghost = GetComponent<GhostSprite>();
      divideTime = GetRandom(7.5f, 9.0f);
      Derivatives.clear();
      break;
    case EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS:
    case EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2_SP:
      canFarAttackMode = true;
      break;
    default:
      break;
  }
}

void ZombieRunner::InitFSM() {
  moveState = std::make_unique<MoveState>(this, _speed);
  attState = std::make_unique<AttState>(this);
  deathState = std::make_unique<DeathState>(this);
  idleState = std::make_unique<IdleState>(this);
  hitState = std::make_unique<HitState>(this);
  moveState->AddTransition(Transition::Z_NeedAttack, StateID::Z_Attack);
  moveState->AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  moveState->AddTransition(Transition::Z_CantFindTarget, StateID::Z_Idle);
  moveState->AddTransition(Transition::Z_BeHit, StateID::Z_BeHit);
  attState->AddTransition(Transition::Z_NeedMove, StateID::Z_Move);
  attState->AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  attState->AddTransition(Transition::Z_BeHit, StateID::Z_BeHit);
  hitState->AddTransition(Transition::Z_NeedMove, StateID::Z_Move);
  hitState->AddTransition(Transition::Z_NeedAttack, StateID::Z_Attack);
  hitState->AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  fsm.AddState(moveState.get());
  fsm.AddState(hitState.get());
  fsm.AddState(attState.get());
  fsm.AddState(deathState.get());
  fsm.AddState(idleState.get());
  fsm.Start(StateID::Z_Move);
}

void ZombieRunner::SetDerivatives(float hp) {
  if (_type != EnemyType::BLUEMAN_DIVIDE) return;
  _hp = hp;
  canDivide = false;
  IsDe = true;
  _speed *= kDerivativeSpeedFactor;
}

// The frame.

void ZombieRunner::Update() {
  if (BossWarningCheck()) readyToWork = true;
  if (!readyToWork || !fsm.CurrentState()) return;
  const GameUIManager* hud = GameUIManager::Instance();
  if (!hud || !hud->isPause) {
    if (!_isDeath && canDivide) Divide();
    CheckDeathWhenPlayerLeft();
    _attackInvokeTimer -= Time::DeltaTime();
    BaseUpdate();
    fsm.CurrentState()->DoUpdate();
    HitCheck();
    const bool free = !_isWaittingForCar && !_isCarring && needMove;
    if (free) CheckLand();
    if (canRage) CheckRage();
    if (free) {
      CheckJump();
      CheckFall();
      LandBugCheck();
    }
  }
  if (_isDeath && _type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) HideShield();
}

void ZombieRunner::OnDestroy() {
  if (fsm.CurrentState()) fsm.CurrentState()->DoDestroy();
}

// Animator helpers.

Animator* ZombieRunner::GetAnimator() const { return animator.Get(); }

void ZombieRunner::SetBool(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

bool ZombieRunner::GetBool(const std::string& name) const { return animator && animator->GetBool(name); }

void ZombieRunner::SetTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void ZombieRunner::SetAnimatorSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

void ZombieRunner::ResumeGait() {
  if (!_isRaging) SetBool(PatrolName, true);
  SetBool(RunName, true);
}

void ZombieRunner::TakeOff(bool withSound) {
  isFlying = true;
  if (withSound) PlaySound(AudioName::AbominationJump, kJumpVolume);
  SetBool(AirbornName, true);
  SetBool(RunName, false);
  SetBool(PatrolName, false);
  SetTrigger(JumpName);
}

void ZombieRunner::PlaySound(std::string_view name, float volume, float pitch) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(name), Position(), volume, pitch, false, false);
}

holdout::Ragdoll* ZombieRunner::Loose() const {
  return Ragdoll ? Ragdoll->GetComponent<holdout::Ragdoll>() : nullptr;
}

void ZombieRunner::Turn() {
  if (_controller) _controller->Turn();
}

// Clip events.

void ZombieRunner::Attack() {
  if (!InState(StateID::Z_Attack)) return;
  if (canFarAttackMode && FarAttPart) FarAttPart->SetActive(false);
  attState->Att();
}

void ZombieRunner::AttackEnd() {
  if (InState(StateID::Z_Attack) && canFarAttackMode && FarAttPart) FarAttPart->SetActive(true);
}

void ZombieRunner::PlayWeaponAttackSound() {
  if (canFarAttackMode && FarAttPart) FarAttPart->SetActive(true);
  if (Random::Range(0.0f, 1.0f) <= 0.5f) return;
  if (_isMan)
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieAttack, Random::Range(0.0f, 1.0f) > 0.5f ? 1 : 4));
  else
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieWomanAttack, -1));
}

void ZombieRunner::OnLand() {
  isFlying = false;
  if (InState(StateID::Z_Move)) ResumeGait();
}

void ZombieRunner::HitEnd() { SetBool(HitName, false); }

void ZombieRunner::KickHitEnd() { SetBool(KickBackName, false); }

void ZombieRunner::DieEnd() { TurnLoose(); }

void ZombieRunner::SetBodyFree() { TurnLoose(); }

void ZombieRunner::TurnLoose() {
  if (Ragdoll && Ragdoll->ActiveSelf()) return;
  RelieveSelf();
  // The body component goes at the end of the frame; nothing may probe it until then.
  _controller = nullptr;
  if (Ragdoll) Ragdoll->SetActive(true);
}

// Airborne hooks.

void ZombieRunner::CheckJump() {
  if (!_needJump) return;
  _needJump = false;
  if (_isDeath) return;
  TakeOff(true);
  if (_controller) _controller->Jump(_jumpPower);
}

void ZombieRunner::Fall() {
  TakeOff(true);
  if (_controller) _controller->Fall();
}

void ZombieRunner::OnDown() {
  if (_isDeath) return;
  TakeOff(false);
  if (_controller) _controller->IgnoreCollision();
}

void ZombieRunner::StartParachute() {
  if (!GetBool(AirbornName)) TakeOff(false);
}

void ZombieRunner::EndParachute() {
  SetBool(AirbornName, false);
  if (_controller) _controller->ResetPrevGo();
  isFlying = false;
  if (InState(StateID::Z_Move)) ResumeGait();
}

void ZombieRunner::CheckLand() {
  if (isFlying && GetBool(AirbornName) && _controller && _controller->OnGround(false))
    SetBool(AirbornName, false);
}

void ZombieRunner::CheckLandWhenCatch() {
  if (isFlying && GetBool(AirbornName)) SetBool(AirbornName, false);
}

void ZombieRunner::ChangeToMoveState() {
  if (canFarAttackMode && InState(StateID::Z_Attack)) Request(Transition::Z_NeedMove);
}

void ZombieRunner::LandBugCheck() {
  if (!InState(StateID::Z_Move)) return;
  if (isFlying) {
    if (animator && animator->CurrentClipName(0).find("Idle") != std::string_view::npos) {
      isFlying = false;
      ResumeGait();
    }
  } else if (!GetBool(PatrolName) && !GetBool(RunName)) {
    ResumeGait();
  }
}

// Hits and limbs.

void ZombieRunner::GetHitByPhysics(float power) {
  if (_controller) _controller->Repel(power);
}

void ZombieRunner::HitCheck() {
  if (!_needBeHit) return;
  const bool reacting = InState(StateID::Z_BeHit) || _isDeath;
  if (_hitType == DamageType::physicsBullet) {
    SetBool(KickBackName, true);
    _isKickBack = true;
    if (!reacting) Request(Transition::Z_BeHit);
  } else if (!_isKickBack) {
    SetBool(HitName, true);
    if (NeedStiff && !reacting) {
      SetBool(AttackName, false);
      SetBool(RunName, false);
      Request(Transition::Z_BeHit);
    }
  }
  _needBeHit = false;
}

void ZombieRunner::HeadGetHit(float damage) { EnemyBase::HeadGetHit(damage); }

void ZombieRunner::ArmGetHit(float damage, bool isLeft) {
  float& armHP = isLeft ? _leftArmHP : _rightArmHP;
  armHP -= damage;
  const Ref<Collider>& arm = isLeft ? BackArmCollider : FrontArmCollider;
  if (armHP <= 0 && arm && arm->Enabled())
    RemovePart(isLeft ? RemovableBodyPart::BackArm : RemovableBodyPart::FrontArm,
               Flat(arm->GetNode().Position()), 0);
  EnemyBase::ArmGetHit(damage, isLeft);
}

void ZombieRunner::LegGetHit(float damage, bool isLeft) { EnemyBase::LegGetHit(damage, isLeft); }

void ZombieRunner::RemovePart(RemovableBodyPart part, Vec2 pos, float power) {
  if (holdout::Ragdoll* loose = Loose()) loose->RemovePart(part, pos, power, true);
  const std::array<Ref<Collider>*, 5> colliders = {&HeadCollider, &FrontArmCollider, &BackArmCollider,
                                                   &FrontLegCollider, &BackLegCollider};
  if (Ref<Collider>& hit = *colliders[static_cast<size_t>(part)]) hit->SetEnabled(false);
}

void ZombieRunner::RemoveAll(Vec2 pos, float power) {
  constexpr std::array<RemovableBodyPart, 4> kByDraw = {
      RemovableBodyPart::FrontArm, RemovableBodyPart::FrontLeg, RemovableBodyPart::BackArm,
      RemovableBodyPart::BackLeg};
  for (int drawn : Tools::RandomNum(2, 3)) RemovePart(kByDraw[static_cast<size_t>(drawn)], pos, power);
}

void ZombieRunner::RemoveAllCollider() {
  if (!animator) return;
  std::vector<Collider*> colliders;
  for (Node* child : animator->GetNode().Children()) child->GetComponentsInChildren(colliders, true);
  for (Collider* collider : colliders) Destroy(collider);
}

void ZombieRunner::OnDeath() { Request(Transition::Z_NeedDeath); }

// Rage, shield, split, far mode and bomb.

void ZombieRunner::CheckRage() {
  if (_isRaging) return;
  if (_hp >= _maxHP * (RagesAtHalf(_type) ? 0.5f : 1.0f)) return;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::AbominationDamageTaken, -1), startPos->Position(),
                false, false);
  _speed *= kRageSpeedFactor;
  _animatorSpeed = 1;
  _isRaging = true;
  if (GetBool(PatrolName)) SetBool(PatrolName, false);
  if (_type != EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) return;
  if (ShieldHPSlider && ShieldHPSlider->Parent()) ShieldHPSlider->Parent()->SetActive(true);
  if (Shied) Shied->SetActive(true);
  if (!HeadCollider) return;
  const auto keep = [](const Ref<Collider>& c, bool& flag) {
    flag = c && c->Enabled();
    if (c) c->SetEnabled(false);
  };
  keep(HeadCollider, _headHasDeath);
  keep(BodyCollider, _bodyHasDeath);
  keep(BackArmCollider, _backArmHasDeath);
  keep(FrontArmCollider, _frontArmHasDeath);
  keep(BackLegCollider, _backLegHasDeath);
  keep(FrontLegCollider, _frontLegHasDeath);
}

void ZombieRunner::HideShield() {
  if (ShieldHPSlider && ShieldHPSlider->Parent()) ShieldHPSlider->Parent()->SetActive(false);
  if (Shied) Shied->SetActive(false);
}

void ZombieRunner::ShieldPhysics() {
  if (_type != EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) EnemyBase::ShieldPhysics();
}

void ZombieRunner::ShieldDeath() {
  if (_shieldHasDeath) return;
  _shieldHasDeath = true;
  if (_type != EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) return;
  HideShield();
  if (!HeadCollider) return;
  const auto restore = [](const Ref<Collider>& c, bool flag) {
    if (c) c->SetEnabled(flag);
  };
  restore(HeadCollider, _headHasDeath);
  restore(BodyCollider, _bodyHasDeath);
  restore(BackArmCollider, _backArmHasDeath);
  restore(FrontArmCollider, _frontArmHasDeath);
  restore(BackLegCollider, _backLegHasDeath);
  restore(FrontLegCollider, _frontLegHasDeath);
}

void ZombieRunner::SetHitColliders(bool enabled) {
  for (const Ref<Collider>* c : {&HeadCollider, &BodyCollider, &BackArmCollider, &FrontArmCollider,
                                 &BackLegCollider, &FrontLegCollider})
    if (*c) (*c)->SetEnabled(enabled);
}

void ZombieRunner::Divide() {
  if (divideTime > 0) {
    divideTime -= Time::DeltaTime();
    return;
  }
  canDivide = false;
  ProductDerivatives(DerivativesType::Normal);
}

void ZombieRunner::ProductDerivatives(DerivativesType type) {
  if (type != DerivativesType::Normal) return;
  const Camera* eye = Camera::Main();
  const float side = eye && eye->GetNode().Position().x > Position().x ? 1.0f : -1.0f;
  const Vec3 at = Position();
  for (const SplitOff& off : kSplitOffs) {
    const Vec3 trail = at + Vec3(off.trail.x * side, off.trail.y, 0);
    if (ghost) ghost->GhostByPos(at, trail, kGhostDensity);
    EnemyManager* registry = EnemyManager::Instance();
    EnemyBase* child = registry ? registry->ProductEnemy(EnemyType::BLUEMAN_DIVIDE,
                                                         at + Vec3(off.spawn.x * side, off.spawn.y, 0))
                                : nullptr;
    if (!child) continue;
    child->SetDerivatives(_hp);
    Derivatives.emplace_back(child);
  }
}

void ZombieRunner::ThrowClubs() {
  if (!ThrowenObj || !FarAttPart || !_hitTargetAgent) return;
  const auto throwOne = [&](Vec3 offset) {
    Node* club = ThrowenObj->Instantiate(FarAttPart->Position(), FarAttPart->Rotation());
    auto* flight = club->GetComponent<ThrowenArmClub>();
    if (!flight) return;
    const Vec3 start = club->Position();
    const Vec3 w = _hitTargetAgent->WeightPoint ? _hitTargetAgent->WeightPoint->Position()
                                                : _hitTargetAgent->GetNode().Position();
    const float spread = Random::Range(-0.05f, 0.05f);
    const float lift = Random::Range(0.3f, 0.5f);
    flight->Init(start, w + offset + (w - start) * spread + Vec3(0, lift, 0), _damage);
  };
  if (_type != EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS) {
    for (Vec3 offset : kOneClub) throwOne(offset);
  } else if (Random::Range(1, 3) == 1) {
    for (Vec3 offset : kThreeClubs) throwOne(offset);
  } else {
    for (Vec3 offset : kTwoClubs) throwOne(offset);
  }
}

void ZombieRunner::BombActive() {
  _hp = 0;
  _isDeath = true;
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::MissileHit, BombPoint ? BombPoint->Position() : Position(),
                            kBombEffectSeconds);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kBombShake);
  PlaySound(AudioName::BigBoom, 1, kBombPitch);
  if (HeadCollider) SetHitColliders(false);
  if (Boomer) Boomer->SetActive(false);
  Request(Transition::Z_NeedDeath);
}

// Relay.

void ZombieRunnerListener::Describe(Schema<ZombieRunnerListener>& schema) {
  schema.Event("Attack", &ZombieRunnerListener::Relay<&ZombieRunner::Attack>)
      .Event("AttackEnd", &ZombieRunnerListener::Relay<&ZombieRunner::AttackEnd>)
      .Event("PlayWeaponAttackSound", &ZombieRunnerListener::Relay<&ZombieRunner::PlayWeaponAttackSound>)
      .Event("OnLand", &ZombieRunnerListener::Relay<&ZombieRunner::OnLand>)
      .Event("HitEnd", &ZombieRunnerListener::Relay<&ZombieRunner::HitEnd>)
      .Event("KickHitEnd", &ZombieRunnerListener::Relay<&ZombieRunner::KickHitEnd>)
      .Event("DieEnd", &ZombieRunnerListener::Relay<&ZombieRunner::DieEnd>);
}

// Move.

ZombieRunner::MoveState::MoveState(ZombieRunner* owner, float speedNow) : target(owner), speed(speedNow) {
  stateID = StateID::Z_Move;
}

void ZombieRunner::MoveState::DoBeforeEntering() {
  if (firstSet) {
    firstSet = false;
    target->ResumeGait();
  }
  CheckDirt();
}

void ZombieRunner::MoveState::DoBeforeLeaving() { target->SetAnimatorSpeed(1); }

void ZombieRunner::MoveState::DoUpdate() {
  ZombieRunner& z = *target;
  if (CheckTransition()) return;
  Move();
  if (!z.needMove) {
    z.SetBool(z.RunName, false);
    z.SetBool(z.PatrolName, false);
  }
  z.prevPoint = z.Position();
}

bool ZombieRunner::MoveState::CheckTransition() {
  ZombieRunner& z = *target;
  RoutePointManager* markers = RoutePointManager::Instance();
  const Vec3 foot = z.FootPoint ? z.FootPoint->Position() : z.Position();
  RoutePointBase* found = nullptr;
  if (markers)
    found = z.canFarAttackMode
                ? markers->GetPointByDistance(RoutePointType::EnemyAttackPoint, z._attRange, foot)
                : markers->GetPointByDistanceRigtht(RoutePointType::EnemyAttackPoint, z._attRange, foot);
  z._hitTargetAgent = dynamic_cast<EnemyAttackPoint*>(found);
  if (!z._hitTargetAgent) return false;
  if (z._type == EnemyType::ZOMBIE_RUNNER_BOMBER) {
    z._hitTargetAgent->GetHit(z._damage);
    z.BombActive();
    return true;
  }
  Qeth_Debug::LogWarning("move to att");
  fsm->PerformTransition(Transition::Z_NeedAttack);
  z.SetBool(z.RunName, false);
  return true;
}

void ZombieRunner::MoveState::Move() {
  ZombieRunner& z = *target;
  if (z._isWaittingForCar || z._isCarring || !z.needMove) {
    if (z._waittedCar || z._carringTombstone) {
      z.SetBool(z.AirbornName, false);
      z.SetBool(z.RunName, false);
      z.SetBool(z.PatrolName, false);
    }
    return;
  }
  if (z.isFlying) {
    if (z.GetBool(z.RunName) || z.GetBool(z.PatrolName)) z.isFlying = false;
    return;
  }
  if (!z._controller) return;
  const CheckObsValue r = z._controller->CheckObstruct(z._checkedNormal);
  if (r.ObsCheck) {
    z.TakeOff(true);
    z._controller->Jump(kWallJumpPower);
    return;
  }
  if (r.NormalCheck) z.MoveUp(r);
  const float dt = Time::DeltaTime();
  const Vec2 step = z._highSlope ? -z._checkedNormal * z._speed * dt * z.RateNow()
                                 : -Flat(z.GetNode().Right()) * z._speed * dt * z._speedRate /
                                       z._colliderRat * z._bandsSpeedRate;
  z._controller->Movement(step, z._platfromOffset);
  CheckDirt();
}

void ZombieRunner::MoveState::CheckDirt() {
  ZombieRunner& z = *target;
  const float a = Tools::Angle_360(z.prevPoint, z.Position());
  z.currDirt = a > -90 && a <= 90 ? eightDirt::back : eightDirt::forward;
  z.SetAnimatorSpeed(z._animatorSpeed * z.RateNow());
  z.acceleration = 0;
  z.ResumeGait();
  z.isDown = false;
}

// Attack.

ZombieRunner::AttState::AttState(ZombieRunner* owner) : target(owner) { stateID = StateID::Z_Attack; }

void ZombieRunner::AttState::DoBeforeEntering() {
  target->SetAnimatorSpeed(target->RateNow());
  target->SetBool(target->AttackName, true);
}

void ZombieRunner::AttState::DoUpdate() {
  if (target->_attackInvokeTimer > 0) return;
  DoBeforeEntering();
}

void ZombieRunner::AttState::DoBeforeLeaving() {
  target->SetAnimatorSpeed(1);
  target->SetBool(target->AttackName, false);
}

void ZombieRunner::AttState::Att() {
  ZombieRunner& z = *target;
  if (!z._hitTargetAgent) {
    fsm->PerformTransition(Transition::Z_NeedMove);
    return;
  }
  const Vec3 foot = z.FootPoint ? z.FootPoint->Position() : z.Position();
  if (glm::distance(Flat(foot), Flat(z._hitTargetAgent->GetNode().Position())) > z.MaxAttackRange) return;
  if (z.canFarAttackMode)
    z.ThrowClubs();
  else
    z._hitTargetAgent->GetHit(z._damage);
}

// Hit.

ZombieRunner::HitState::HitState(ZombieRunner* owner) : target(owner) { stateID = StateID::Z_BeHit; }

void ZombieRunner::HitState::DoUpdate() {
  ZombieRunner& z = *target;
  z.SetAnimatorSpeed(z.RateNow());
  bool ended = false;
  if (z._isKickBack && !z.GetBool(z.KickBackName)) {
    z._isKickBack = false;
    ended = true;
  } else if (z.NeedStiff && !z._isKickBack && !z.GetBool(z.HitName)) {
    ended = true;
  }
  if (!ended) return;
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  z.hitTarget = survivors ? survivors->CheckCatch(z._attRange, z.Position()) : nullptr;
  fsm->PerformTransition(z.hitTarget ? Transition::Z_NeedAttack : Transition::Z_NeedMove);
}

void ZombieRunner::HitState::DoBeforeLeaving() {
  target->SetAnimatorSpeed(1);
  if (target->_controller) target->_controller->ResetPrevGo();
}

// Idle.

ZombieRunner::IdleState::IdleState(ZombieRunner* owner) : target(owner) { stateID = StateID::Z_Idle; }

// Death.

ZombieRunner::DeathState::DeathState(ZombieRunner* owner) : target(owner) { stateID = StateID::Z_Death; }

void ZombieRunner::DeathState::DoBeforeEntering() {
  ZombieRunner& z = *target;
  isBurning = false;
  float delay = EnemyRemovalDelay();
  switch (z._finalBehitPart) {
    case EnemyHitType::HEADSHOOT:
      z.SetTrigger(z.HeadShootName);
      if (z._controller) z._controller->HeadShotPower(Random::Range(0.3f, 0.4f));
      break;
    case EnemyHitType::BOOMRIGHT:
    case EnemyHitType::BOOMLEFT:
      z.SetTrigger(z._finalBehitPart == EnemyHitType::BOOMRIGHT ? z.DieKickBackName : z.DieKickforwardName);
      if (z._controller) z._controller->BombPower(z._boomPoint, z.boomPower, false);
      z.RemoveAll(z._boomPoint, z.boomPower);
      break;
    case EnemyHitType::BURNING:
      StartBurning();
      delay += z._burningTime;
      break;
    default:
      z.SetTrigger(z.NormalDieName);
      if (MyAudioManager* audio = MyAudioManager::Instance())
        audio->Play(AudioName::GetAudioByIndex(AudioName::ZombieDeath, z._isMan ? 2 : 1), z.Position(), false,
                    false);
      break;
  }
  Destroy(&z.GetNode(), delay);
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(&z, z.IsDe);
}

void ZombieRunner::DeathState::StartBurning() {
  ZombieRunner& z = *target;
  z.SetTrigger(Random::Range(0.0f, 1.0f) > 0.5f ? z.Burning1Name : z.Burning2Name);
  isBurning = true;
  z._burningTime *= Random::Range(1.0f, 1.2f);
  // A runner that walks no route has no next point: it burns where it stands.
  const Vec3 next = z.nextPos ? z.nextPos->Position() : z.Position();
  const Vec3 previous = z.nextPos ? z.prevPoint : z.Position();
  const bool forward = Random::Range(0, 2) == 1;
  firstPoint = forward ? previous : next;
  secondPoint = forward ? next : previous;
  changeDirctTimer = 0;
  changeDirctTime = Random::Range(2.0f, 3.0f);
  if (ParticlesManager* effects = ParticlesManager::Instance()) {
    Node* fire = effects->CreateParticleWithChangeOrder(
        ParticlesManager::Burning, z.WeightCenter ? z.WeightCenter->Position() : z.Position(), &z.GetNode(),
        kBurningFireSeconds, z.WeightPart.Get(), true);
    if (fire) ParticlesManager::SetOrderInSort(*fire, z._baseOrderCount);
  }
  CheckDirt();
}

void ZombieRunner::DeathState::DoUpdate() {
  if (!isBurning) return;
  ZombieRunner& z = *target;
  const float dt = Time::DeltaTime();
  z._burningTimer += dt;
  if (z._burningTimer >= z._burningTime) {
    isBurning = false;
    z.SetTrigger(z.DiePhase2Name);
    return;
  }
  if (z.isDown) return;
  changeDirctTimer += dt;
  const Vec3 at = z.Position();
  if (glm::distance(at, secondPoint) >= glm::distance(firstPoint, secondPoint) ||
      changeDirctTimer >= changeDirctTime) {
    std::swap(firstPoint, secondPoint);
    CheckDirt();
    changeDirctTimer = 0;
    changeDirctTime = Random::Range(1.8f, 3.0f);
  }
  const Vec3 away = firstPoint - secondPoint;
  if (glm::length(away) > 0)
    z.GetNode().SetPosition(at + glm::normalize(away) * z.currDist * dt * kBurningRunRate);
}

void ZombieRunner::DeathState::CheckDirt() {
  ZombieRunner& z = *target;
  const float a = Tools::Angle_360(secondPoint, firstPoint);
  z.currDirt = a > -90 && a <= 75   ? eightDirt::back
               : a > 75 && a <= 90  ? eightDirt::bottomBack
               : a > 90 && a <= 105 ? eightDirt::bottomForward
                                    : eightDirt::forward;
  z.acceleration = 0;
  if (z.currDirt == eightDirt::back || z.currDirt == eightDirt::forward) z.isDown = false;
}

}  // namespace holdout
