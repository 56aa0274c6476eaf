/*
 * Drives a ground zombie through its states, which hand most of their work back to the walker's
 * virtual methods so that a kind can replace single steps. In a moving frame CheckTransition looks
 * for a marker, keeps it in _hitTargetAgent and may ask for the attack; otherwise Walk moves the
 * body through _controller. Being in the air is held twice, in isFlying and in the animator's
 * AirbornName flag, and the gait flags are off meanwhile. InitFSM must run before Step, which uses
 * the current state.
 */
#include "zombies/zombie_walker.h"

#include <array>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "flow/camera_view.h"
#include "framework/audio_name.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_mananger.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"

namespace holdout {

namespace {
constexpr float kJumpVolume = 0.3f;
constexpr float kWallJumpPower = 1.5f;
// How far inside the view's side edges a walker must be to count as in view: its whole body.
constexpr float kViewMargin = 2;

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
}  // namespace

void ZombieWalker::Describe(Schema<ZombieWalker>& schema) {
  schema.Inherit<AnimatorEnemy>();
  schema.Field("Ragdoll", &ZombieWalker::Ragdoll);
}

ZombieWalker::ZombieWalker() = default;
ZombieWalker::~ZombieWalker() = default;

void ZombieWalker::InitFSM() {
  moveState = std::make_unique<MoveState>(this, _speed);
  attState = std::make_unique<AttState>(this);
  deathState = std::make_unique<DeathState>(this);
  idleState = std::make_unique<IdleState>(this);
  hitState = std::make_unique<HitState>(this);
  StartMachine(*moveState, *hitState, *attState, *deathState, *idleState);
}

void ZombieWalker::Step() {
  if (ChecksLeftBehind()) CheckDeathWhenPlayerLeft();
  _attackInvokeTimer -= Time::DeltaTime();
  BaseUpdate();
  fsm.CurrentState()->DoUpdate();
  HitCheck();
  // Taken once, after the state and the hit have run, so KindStep cannot switch the later checks
  // on or off within the frame. KindStep itself runs even for a carried or waiting walker.
  const bool free = !_isWaittingForCar && !_isCarring && Walks();
  if (free) CheckLand();
  KindStep();
  if (!free) return;
  CheckJump();
  CheckFall();
  if (ChecksStuckLanding()) LandBugCheck();
}

Vec3 ZombieWalker::Foot() const { return FootPoint ? FootPoint->Position() : Position(); }

bool ZombieWalker::InView() const {
  if (!Camera::Main()) return true;
  const std::array<Vec3, 4> corners = CameraView::GetCorners();
  const Vec3 at = Position();
  // Only the sides have the margin: with side edges at -20 and 20, an x of 17 is in view and an x
  // of 19 is not.
  return at.x > corners[0].x + kViewMargin && at.x < corners[1].x - kViewMargin && at.y > corners[2].y &&
         at.y < corners[0].y;
}

// Gait and air.

void ZombieWalker::ResumeGait() {
  if (!_isRaging) SetBool(PatrolName, true);
  SetBool(RunName, true);
}

void ZombieWalker::StopGait() {
  SetBool(RunName, false);
  SetBool(PatrolName, false);
}

// The gait flags must go off when isFlying goes on: Walk takes a flying walker with a gait flag
// set for one that has landed, and would clear isFlying in the middle of the jump.
void ZombieWalker::TakeOff(bool withSound) {
  isFlying = true;
  if (withSound) PlaySound(AudioName::AbominationJump, kJumpVolume);
  SetBool(AirbornName, true);
  StopGait();
  SetTrigger(JumpName);
}

void ZombieWalker::CheckJump() {
  if (!_needJump) return;
  _needJump = false;
  if (_isDeath) return;
  TakeOff(true);
  if (_controller) _controller->Jump(_jumpPower);
}

void ZombieWalker::Fall() {
  TakeOff(true);
  if (_controller) _controller->Fall();
}

void ZombieWalker::OnDown() {
  if (_isDeath) return;
  TakeOff(false);
  if (_controller) _controller->IgnoreCollision();
}

void ZombieWalker::StartParachute() {
  if (!GetBool(AirbornName)) TakeOff(false);
}

void ZombieWalker::EndParachute() {
  SetBool(AirbornName, false);
  if (_controller) _controller->ResetPrevGo();
  isFlying = false;
  if (InState(StateID::Z_Move)) ResumeGait();
}

// Ends only the animator's airborne flag. isFlying stays set, and Walk takes no step, until
// something such as OnLand clears it.
void ZombieWalker::CheckLand() {
  if (isFlying && GetBool(AirbornName) && _controller && _controller->OnGround(false))
    SetBool(AirbornName, false);
}

void ZombieWalker::CheckLandWhenCatch() {
  if (isFlying && GetBool(AirbornName)) SetBool(AirbornName, false);
}

void ZombieWalker::OnLand() {
  isFlying = false;
  if (InState(StateID::Z_Move)) ResumeGait();
}

void ZombieWalker::LandBugCheck() {
  // Recovers two stuck cases: still marked as flying while an idle clip plays, and on the ground
  // with both gait flags off. Without an animator the clip name is empty, so the first case cannot
  // match.
  if (!InState(StateID::Z_Move)) return;
  if (isFlying) {
    const std::string_view clip = animator ? animator->CurrentClipName(0) : std::string_view();
    if (clip.find("Idle") != clip.npos || clip.find("idle") != clip.npos) {
      Qeth_Debug::Log("Onland debug");
      isFlying = false;
      ResumeGait();
    }
  } else if (!GetBool(PatrolName) && !GetBool(RunName)) {
    Qeth_Debug::Log("ying");
    ResumeGait();
  }
}

// Loose body.

holdout::Ragdoll* ZombieWalker::Loose() const {
  return Ragdoll ? Ragdoll->GetComponent<holdout::Ragdoll>() : nullptr;
}

void ZombieWalker::DieEnd() { TurnLoose(); }

void ZombieWalker::SetBodyFree() { TurnLoose(); }

void ZombieWalker::TurnLoose() {
  // DieEnd and SetBodyFree both lead here; once the ragdoll is active a second call stops, so the
  // body is not released twice.
  if (Ragdoll && Ragdoll->ActiveSelf()) return;
  RelieveSelf();
  // The body component goes at the end of the frame; nothing may probe it until then.
  _controller = nullptr;
  if (Ragdoll) Ragdoll->SetActive(true);
}

void ZombieWalker::RemovePart(RemovableBodyPart part, Vec2 pos, float power) {
  if (holdout::Ragdoll* loose = Loose()) loose->RemovePart(part, pos, power, true);
  // Indexed by the enum's value, so this list must keep the order of RemovableBodyPart and have an
  // entry for every value passed in.
  const Ref<Collider>* colliders[] = {&HeadCollider, &FrontArmCollider, &BackArmCollider, &FrontLegCollider,
                                      &BackLegCollider};
  if (const Ref<Collider>& hit = *colliders[static_cast<size_t>(part)]) hit->SetEnabled(false);
}

void ZombieWalker::RemoveAll(Vec2 pos, float power, const RemovableBodyPart (&byDraw)[4]) {
  for (int drawn : Tools::RandomNum(2, 3)) RemovePart(byDraw[static_cast<size_t>(drawn)], pos, power);
}

// Hits.

void ZombieWalker::HitCheck() {
  if (!_needBeHit) return;
  // A physicsBullet sets the knock-back even on a walker already reacting, while other hits have
  // no effect during one. Without NeedStiff such a hit sets only the hit flag and the walker
  // carries on. The hit is used up in each case, even when it had no effect.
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

// Targets and strikes.

RoutePointBase* ZombieWalker::FindTarget(Vec3 foot) const {
  RoutePointManager* markers = RoutePointManager::Instance();
  return markers ? markers->GetPointByDistanceRigtht(RoutePointType::EnemyAttackPoint, _attRange, foot)
                 : nullptr;
}

bool ZombieWalker::ReachTarget() {
  Qeth_Debug::LogWarning("move to att");
  Request(Transition::Z_NeedAttack);
  SetBool(RunName, false);
  return true;
}

void ZombieWalker::EnterAttack() {
  SetAnimatorSpeed(RateNow());
  SetBool(AttackName, true);
}

void ZombieWalker::AttackFrame() {
  if (_attackInvokeTimer <= 0) EnterAttack();
}

void ZombieWalker::LeaveAttack() {
  SetAnimatorSpeed(1);
  SetBool(AttackName, false);
}

void ZombieWalker::Strike() {
  if (!_hitTargetAgent) {
    Request(Transition::Z_NeedMove);
    return;
  }
  if (glm::distance(Flat(Foot()), Flat(_hitTargetAgent->GetNode().Position())) > MaxAttackRange) return;
  _hitTargetAgent->GetHit(_damage);
}

void ZombieWalker::Walk(float speed, bool jumpWalls, bool face) {
  if (_isWaittingForCar || _isCarring || !Walks()) {
    if (_waittedCar || _carringTombstone) {
      SetBool(AirbornName, false);
      StopGait();
    }
    return;
  }
  if (isFlying) {
    // A gait flag that is on while flying means the landing went unnoticed. Clearing isFlying lets
    // the next frame walk; this one still takes no step.
    if (GetBool(RunName) || GetBool(PatrolName)) {
      Qeth_Debug::Log("isFlying proof!" + GetNode().Name());
      isFlying = false;
    }
    return;
  }
  if (!_controller) return;
  const CheckObsValue r = _controller->CheckObstruct(_checkedNormal);
  if (r.ObsCheck) {
    if (!jumpWalls) return;
    // The jump replaces this frame's step, and TakeOff sets isFlying, so the following calls stop
    // at the flying test until the walker lands.
    TakeOff(true);
    _controller->Jump(kWallJumpPower);
    return;
  }
  if (r.NormalCheck) MoveUp(r);
  const float dt = Time::DeltaTime();
  // On a high slope the step goes against the checked normal, otherwise against the node's right
  // axis. With speed 2, dt 0.02, _speedRate 1.5 and the other two rates 1, the ordinary step is
  // 0.06 long.
  const Vec2 step = _highSlope
                        ? -_checkedNormal * speed * dt * RateNow()
                        : -Flat(GetNode().Right()) * speed * dt * _speedRate / _colliderRat * _bandsSpeedRate;
  _controller->Movement(step, _platfromOffset);
  if (face) moveState->CheckDirt();
}

// Move.

ZombieWalker::MoveState::MoveState(ZombieWalker* owner, float speedNow) : target(owner), speed(speedNow) {
  stateID = StateID::Z_Move;
}

void ZombieWalker::MoveState::DoBeforeEntering() {
  if (firstSet) {
    firstSet = false;
    target->ResumeGait();
  }
  target->EnterMove();
  CheckDirt();
}

void ZombieWalker::MoveState::DoBeforeLeaving() { target->SetAnimatorSpeed(1); }

void ZombieWalker::MoveState::DoUpdate() { target->MoveFrame(); }

void ZombieWalker::MoveFrame() {
  if (moveState->CheckTransition()) return;
  Walk(_speed, true, true);
  // For a walker that stands, Walk returns early and, without a car or tombstone, leaves the gait
  // flags on, so they are turned off here.
  if (!Walks()) StopGait();
  prevPoint = Position();
}

bool ZombieWalker::MoveState::CheckTransition() {
  ZombieWalker& z = *target;
  // The cast gives null for no marker or one of another type, so each check renews _hitTargetAgent
  // and an old target does not outlive it.
  z._hitTargetAgent = dynamic_cast<EnemyAttackPoint*>(z.FindTarget(z.Foot()));
  if (z._hitTargetAgent && z.PassOver(*z._hitTargetAgent)) z._hitTargetAgent = nullptr;
  return z._hitTargetAgent && z.ReachTarget();
}

void ZombieWalker::MoveState::CheckDirt() {
  ZombieWalker& z = *target;
  const float a = Tools::Angle_360(z.prevPoint, z.Position());
  // An angle of 45 or exactly 90 gives back; 180 or exactly -90 gives forward.
  z.currDirt = a > -90 && a <= 90 ? eightDirt::back : eightDirt::forward;
  z.SetAnimatorSpeed(z._animatorSpeed * z.RateNow());
  z.acceleration = 0;
  z.ResumeGait();
  z.isDown = false;
}

// Attack, idle and hit.

ZombieWalker::AttState::AttState(ZombieWalker* owner) : target(owner) { stateID = StateID::Z_Attack; }

ZombieWalker::HitState::HitState(ZombieWalker* owner) : target(owner) { stateID = StateID::Z_BeHit; }

void ZombieWalker::HitState::DoUpdate() {
  ZombieWalker& z = *target;
  z.SetAnimatorSpeed(z.RateNow());
  bool ended = false;
  // HitCheck raises these animator flags, and the state lasts until the matching one is off again.
  // The knock-back is tested first, and while _isKickBack is set the end of a lighter hit does not
  // count.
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

void ZombieWalker::HitState::DoBeforeLeaving() {
  target->SetAnimatorSpeed(1);
  if (target->_controller) target->_controller->ResetPrevGo();
}

}  // namespace holdout
