/*
 * Drives a computer-controlled survivor through a state machine of walking, flinching, dying and a
 * waiting state supplied by the derived class. Start sets up the data, hit boxes, states and
 * skeleton listeners in that order; Update then runs the current state. Hits and new destinations
 * arrive through GetHit and MoveTo, which request transitions, while finished animations end a
 * flinch. The walk plans one edge at a time, reading the end waypoint afresh, so the survivor's
 * start and end points are the state shared between orders and movement.
 */
#include "world/ai_survivor.h"

#include <glm/geometric.hpp>

#include "animation/skeleton.h"
#include "data/data_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/survivor_hit_listener.h"

namespace holdout {

namespace {

constexpr float kHitAnimationSpeed = 0.8f;
/// An edge's weight is walked at this many weight units a second for each unit of speed.
constexpr float kWalkRate = 30;

/// Facing of an edge by the angle from its far end back to its near one: mostly walking left, the
/// steep bands sliding down, and everything else walking right.
eightDirt FacingOf(float angle) {
  // Upper bounds are inclusive: 75 is still back, 80 is bottomBack, 100 is bottomForward, and 180
  // falls through to forward.
  if (angle > -90 && angle <= 75) return eightDirt::back;
  if (angle > 75 && angle <= 90) return eightDirt::bottomBack;
  if (angle > 90 && angle <= 105) return eightDirt::bottomForward;
  return eightDirt::forward;
}

RoutePoint* WaypointOf(const Ref<Node>& node) { return node ? node->GetComponent<RoutePoint>() : nullptr; }

}  // namespace

void AISurvivor::Describe(Schema<AISurvivor>& schema) {
  schema.Inherit<SurvivorBase>()
      .Field("_animation", &AISurvivor::_animation)
      .Field("BeHitName", &AISurvivor::BeHitName)
      .Field("DeathName", &AISurvivor::DeathName)
      .Field("IdleName", &AISurvivor::IdleName)
      .Field("PistolIdleName", &AISurvivor::PistolIdleName)
      .Field("PistolAttName", &AISurvivor::PistolAttName)
      .Field("DownName", &AISurvivor::DownName)
      .Field("MoveName", &AISurvivor::MoveName)
      .Field("PistolReloadName", &AISurvivor::PistolReloadName)
      .Field("WarningName", &AISurvivor::WarningName)
      .Field("AttackEventName", &AISurvivor::AttackEventName);
}

AISurvivor::AISurvivor() = default;
AISurvivor::~AISurvivor() = default;

void AISurvivor::Init(SurvivorData data) {
  // The base goes first so that the values set below have the last word.
  SurvivorBase::Init(data);
  MinHP = _maxHP = _hp = 20;
  if (_isDeath) MinHP = _hp = 0;  // killed before it was set up: it stays dead
  _posRange = 1;
  _beHitTimer = 10;
  _damage = KindDamage();
  _attRange = 15;
}

StateID AISurvivor::CurrentStateID() const {
  const FSMState* current = fsm.CurrentState();
  return current ? current->ID() : StateID::NullStateId;
}

void AISurvivor::Start() {
  if (!_animation) _animation = GetNode().GetComponent<Skeleton>();
  // A survivor placed by the level's scenery rather than by the survivor manager sets itself up
  // from its own route group.
  if (!readyToWork) {
    SurvivorData data;
    data.routeIndex = routeIndex;
    Init(data);
  }
  // Blows that reach the hit boxes come to this survivor.
  std::vector<SurvivorHitListener*> hitBoxes;
  GetNode().GetComponentsInChildren(hitBoxes, true);
  for (SurvivorHitListener* hitBox : hitBoxes) hitBox->SetSurvivorOwner(this);
  // The states must exist before the listeners are added, since the completion handler uses
  // beHitState. The skeleton is looked up earlier because entering a state plays animations on it.
  InitFSM();
  if (Skeleton* skeleton = _animation.Get()) {
    completeListener_ =
        skeleton->AddCompleteListener([this](const TrackEntry& e) { OnAnimationCompleted(e); });
    startListener_ = skeleton->AddStartListener([this](const TrackEntry& e) { OnAnimationStarted(e); });
  }
}

// The unique_ptr members own the states and the machine receives plain pointers. MakeIdleState is
// virtual, so this cannot run from the constructor, and the state it returns has to carry the
// S_Idle id that the transitions name.
void AISurvivor::InitFSM() {
  moveState = std::make_unique<MoveState>(this);
  beHitState = std::make_unique<BeHitState>(this);
  deathState = std::make_unique<DeathState>(this);
  idleState = MakeIdleState();
  moveState->AddTransition(Transition::S_BeHit, StateID::S_BeHit);
  moveState->AddTransition(Transition::S_NeedDeath, StateID::S_Death);
  moveState->AddTransition(Transition::S_NeedIdle, StateID::S_Idle);
  idleState->AddTransition(Transition::S_BeHit, StateID::S_BeHit);
  idleState->AddTransition(Transition::S_NeedDeath, StateID::S_Death);
  idleState->AddTransition(Transition::S_NeedMove, StateID::S_Move);
  // There is no S_BeHit entry here, so a further hit doesn't restart a flinch. The death state is
  // given no transitions at all, which makes it final.
  beHitState->AddTransition(Transition::S_NeedDeath, StateID::S_Death);
  beHitState->AddTransition(Transition::S_NeedIdle, StateID::S_Idle);
  beHitState->AddTransition(Transition::S_NeedMove, StateID::S_Move);
  fsm.AddState(moveState.get());
  fsm.AddState(beHitState.get());
  fsm.AddState(deathState.get());
  fsm.AddState(idleState.get());
  // One killed before its first frame starts dead rather than walking.
  fsm.Start(_isDeath ? StateID::S_Death : StateID::S_Move);
}

void AISurvivor::Update() {
  HPRecovery();
  if (FSMState* current = fsm.CurrentState(); readyToWork && current) current->DoUpdate();
}

void AISurvivor::OnDestroy() {
  if (Skeleton* skeleton = _animation.Get()) {
    if (completeListener_) skeleton->RemoveListener(completeListener_);
    if (startListener_) skeleton->RemoveListener(startListener_);
  }
  // Zero stands for no listener, so the ids are cleared once removed.
  completeListener_ = startListener_ = 0;
  if (FSMState* current = fsm.CurrentState()) current->DoDestroy();
}

void AISurvivor::GetHit(float damage, DamageType damageType) {
  // Sampled before the base call, which may set _isDeath. The killing blow thus sees false here
  // and true afterwards and requests death once; later blows stop at the check below.
  const bool wasDead = _isDeath;
  SurvivorBase::GetHit(damage, damageType);
  if (wasDead) return;
  switch (CurrentStateID()) {
    case StateID::S_Idle:
    case StateID::S_Move:
      fsm.PerformTransition(_isDeath ? Transition::S_NeedDeath : Transition::S_BeHit);
      break;
    case StateID::S_BeHit:
      if (_isDeath) fsm.PerformTransition(Transition::S_NeedDeath);
      break;
    // Before the machine has started there is nothing to switch; Start picks the death state from
    // _isDeath instead.
    default:
      break;
  }
}

void AISurvivor::MoveTo(int pointIndex) {
  RouteManager* routes = RouteManager::Instance();
  if (!routes) return;
  // The old destination becomes the new start, even if it hasn't been reached yet.
  if (_endPoint) _startPoint = routes->GetWayPointByIndex(routeIndex, _endPoint->number);
  _endPoint = routes->GetWayPointByIndex(routeIndex, pointIndex);
  const StateID current = CurrentStateID();
  // A walking survivor needs no transition: it finishes its present edge and FindWay then plans
  // towards the new end. A waiting one re-enters the walk on its last edge, finds it completed,
  // and plans on from there.
  if (current == StateID::S_BeHit || current == StateID::S_Idle)
    fsm.PerformTransition(Transition::S_NeedMove);
}

void AISurvivor::OnAnimationCompleted(const TrackEntry& entry) {
  const StateID current = CurrentStateID();
  // The state is checked as well as the name, so an animation finishing after the flinch was left
  // has no effect.
  if (current == StateID::S_BeHit && EndsHit(entry.animation))
    beHitState->Recover();
  else if (current == StateID::S_Idle)
    IdleAnimationCompleted(entry.animation);
}

void AISurvivor::KeepLooping(const std::string& animation, float trackSpeed) {
  Skeleton* skeleton = _animation.Get();
  // When the animation is already playing, a different trackSpeed is not applied to it.
  if (!skeleton || skeleton->CurrentAnimationName(0) == animation) return;
  if (auto entry = skeleton->SetAnimation(0, animation, true)) entry->timeScale = trackSpeed;
}

void AISurvivor::PlayOnce(int track, const std::string& animation, float trackSpeed) {
  if (!_animation) return;
  if (auto entry = _animation->SetAnimation(track, animation, false)) entry->timeScale = trackSpeed;
}

void AISurvivor::Face(const Vec3& point) {
  if (_animation) _animation->SetFlipX(point.x - GetNode().Position().x < 0);
}

namespace {
// A marker that isn't set falls back to the zombie's own position.
Vec3 PointOf(const Ref<Node>& point, const EnemyBase& enemy) {
  return point ? point->Position() : enemy.GetNode().Position();
}
}  // namespace

Vec3 AISurvivor::ShootPosition() const {
  return _shootPoint ? _shootPoint->Position() : GetNode().Position();
}

EnemyBase* AISurvivor::FindTarget() const {
  EnemyManager* enemies = EnemyManager::Instance();
  return enemies ? enemies->FindNearlyEnemy(ShootPosition(), _attRange) : nullptr;
}

bool AISurvivor::InHeightBand(const EnemyBase& enemy) const {
  const float y = ShootPosition().y;
  // Both comparisons are strict. If neither marker is set, both ends are the same height and the
  // test is false.
  return y > PointOf(enemy.FootPoint, enemy).y && y < PointOf(enemy.HeadPoint, enemy).y;
}

bool AISurvivor::InReach(const EnemyBase& enemy) const {
  return glm::distance(ShootPosition(), PointOf(enemy.WeightCenter, enemy)) <= _attRange;
}

// Move.

AISurvivor::MoveState::MoveState(AISurvivor* owner) : target(owner) { stateID = StateID::S_Move; }

void AISurvivor::MoveState::DoBeforeEntering() {
  // Re-entry after a flinch or a wait keeps the current edge and only refreshes facing and
  // animation; the first entry alone places the survivor on its start waypoint.
  if (!firstSet) return CheckDirt();
  firstSet = false;
  isDown = false;
  acceleration = 0;
  if (Skeleton* skeleton = target->Animation()) skeleton->SetAnimation(0, target->MoveName, true);
  // Both ends begin on the start waypoint because FindWay takes nextPos as the place just reached.
  prevPos = nextPos = target->_startPoint ? &target->_startPoint->GetNode() : nullptr;
  if (prevPos) target->GetNode().SetPosition(prevPos->Position());
  FindWay();
}

void AISurvivor::MoveState::FindWay() {
  AISurvivor& s = *target;
  prevPos = nextPos;
  RouteManager* routes = RouteManager::Instance();
  const Node* end = s._endPoint ? &s._endPoint->GetNode() : nullptr;
  const std::vector<Node*> path =
      routes && prevPos && end ? routes->FindWay(s.routeIndex, prevPos.Get(), end) : std::vector<Node*>{};
  // The path includes its starting node, so an edge to walk needs at least two entries. On failure
  // prevPos and nextPos stay equal, Move goes nowhere, and DoUpdate asks again next frame unless
  // this is the end.
  if (path.size() < 2) {
    Qeth_Debug::LogError("findway fault!", &s.GetNode());
  } else {
    // Snapping to the waypoint removes the overshoot of the last frame, so errors don't build up
    // along the route.
    s.GetNode().SetPosition(prevPos->Position());
    nextPos = path[1];
    s._startPoint = WaypointOf(prevPos);
    const RoutePoint* from = WaypointOf(path[0]);
    const float weight = from ? static_cast<float>(from->GetDistByPoint(WaypointOf(nextPos))) : 0;
    // With speed 1.5, length 6 and weight 90, currDist is 0.1 and Move covers 30 * 0.1 = 3 units a
    // second. The edge takes 2 s, which is weight / (30 * speed), whatever its length.
    const float length = glm::distance(nextPos->Position(), prevPos->Position());
    // An edge without a positive weight is walked at the plain speed rather than dividing by it.
    currDist = weight > 0 ? speed * length / weight : speed;
  }
  CheckDirt();
}

void AISurvivor::MoveState::CheckDirt() {
  if (!prevPos || !nextPos) return;
  AISurvivor& s = *target;
  s.currDirt = FacingOf(Tools::Angle_360(prevPos->Position(), nextPos->Position()));
  acceleration = 0;
  Skeleton* skeleton = s.Animation();
  const bool sliding = s.currDirt == eightDirt::bottomBack || s.currDirt == eightDirt::bottomForward;
  if (skeleton) {
    // Switches only on a change, so the run loop doesn't restart at each waypoint.
    if (skeleton->CurrentAnimationName(0) != (sliding ? s.DownName : s.MoveName))
      skeleton->SetAnimation(0, sliding ? s.DownName : s.MoveName, true);
    skeleton->SetFlipX(s.currDirt == eightDirt::back || s.currDirt == eightDirt::bottomBack);
    // Undoes the slower playback that a flinch leaves on the skeleton.
    skeleton->SetTimeScale(1);
  }
  isDown = sliding;
  // Despite its name, this holds the sliding speed, which starts at V0 and which Move raises by G
  // each second.
  if (sliding) acceleration = DataManager::V0;
}

void AISurvivor::MoveState::Move() {
  if (!prevPos || !nextPos) return;
  Node& node = target->GetNode();
  // Normalizing a zero vector gives no usable direction, so coinciding ends yield no movement.
  const Vec3 direction = glm::length(nextPos->Position() - prevPos->Position()) > 0
                             ? glm::normalize(nextPos->Position() - prevPos->Position())
                             : Vec3{0, 0, 0};
  const float dt = Time::DeltaTime();
  if (isDown) {
    acceleration += DataManager::G * dt;
    node.SetPosition(node.Position() + direction * acceleration * dt);
  } else {
    node.SetPosition(node.Position() + direction * kWalkRate * currDist * dt);
  }
}

void AISurvivor::MoveState::DoUpdate() {
  if (!prevPos || !nextPos) return;
  AISurvivor& s = *target;
  // Reads prevPos at each call, so after FindWay it measures from the new waypoint.
  const auto travelled = [&] { return glm::distance(s.GetNode().Position(), prevPos->Position()); };
  if (travelled() >= glm::distance(nextPos->Position(), prevPos->Position())) FindWay();
  Move();
  // Arrival is tested after the move in the same frame, so the survivor normally stops before
  // FindWay would be asked for a path from the end to itself.
  const Node* end = s._endPoint ? &s._endPoint->GetNode() : nullptr;
  if (!end || nextPos.Get() != end) return;
  const Vec3 prev = prevPos->Position();
  // _posRange is the share of the last edge to walk: 1 stops at the waypoint, while 0.8 of a
  // 10-unit edge would stop after 8.
  const Vec3 stop = prev + (end->Position() - prev) * s._posRange;
  if (travelled() >= glm::distance(prev, stop)) fsm->PerformTransition(Transition::S_NeedIdle);
}

// Hit.

AISurvivor::BeHitState::BeHitState(AISurvivor* owner) : target(owner) { stateID = StateID::S_BeHit; }

void AISurvivor::BeHitState::DoBeforeEntering() {
  // This slows the whole skeleton, not just one track, so the states that follow have to set the
  // scale back.
  if (Skeleton* skeleton = target->Animation()) skeleton->SetTimeScale(kHitAnimationSpeed);
  target->PlayOnce(0, target->BeHitName, 1);
}

void AISurvivor::BeHitState::Recover() {
  // Relies on the machine remembering the state the flinch interrupted; only S_Move and S_Idle
  // lead into it.
  switch (fsm->PreState()) {
    case StateID::S_Move:
      fsm->PerformTransition(Transition::S_NeedMove);
      break;
    case StateID::S_Idle:
      fsm->PerformTransition(Transition::S_NeedIdle);
      break;
    default:
      Qeth_Debug::LogError(ToString(fsm->PreState()) + "changeError", &target->GetNode());
      break;
  }
}

// Death.

AISurvivor::DeathState::DeathState(AISurvivor* owner) : target(owner) { stateID = StateID::S_Death; }

void AISurvivor::DeathState::DoBeforeEntering() {
  // Death can cut a flinch short, so normal speed is restored here.
  if (Skeleton* skeleton = target->Animation()) skeleton->SetTimeScale(1);
  // Track 1 lies over the looping animation on track 0, which is not cleared.
  target->PlayOnce(1, target->DeathName, 1);
}

}  // namespace holdout
