/*
 * Drives a zombie along a graph of waypoints to a survivor, through four states that share the
 * owner's fields by their target pointer. Init places it and sets its values, InitFSM then builds
 * the states, and Step hands each frame to the current one. The move state walks from prevPos to
 * nextPos and asks for a new segment at each waypoint; CheckDeathOrReach turns it to death or
 * attack. The attack is paced by the clip's own events and completions rather than by a timer.
 * Death starts the fall or the fire and schedules the node's removal. Kinds vary this through
 * traits and virtual hooks.
 */
#include "enemies/route_walker_zombie.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "animation/animation_clip.h"
#include "animation/skeleton.h"
#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/route_walker_states.h"
#include "enemies/skeletal_states.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {

namespace {

// Delays in seconds. kRemovalDelay counts from entering death, or from the end of a staggering
// burn; kStandingBurnDelay replaces it for a body that burns where it stands.
constexpr float kRemovalDelay = 5;
constexpr float kBurningFireSeconds = 10;
constexpr float kStandingBurnDelay = 7;

/// Facing from the angle of a segment (Tools::Angle_360 of its two ends): mostly walking left, the
/// steep bands sliding down, and everything else, an undefined angle included, walking right.
eightDirt FacingOf(float angle) {
  // Each band includes its upper end: 75 still walks left, 80 and 90 slide left, 105 slides right,
  // and 106 walks right. Exactly -90 is outside the first band and walks right too.
  if (angle > -90 && angle <= 75) return eightDirt::back;
  if (angle > 75 && angle <= 90) return eightDirt::bottomBack;
  if (angle > 90 && angle <= 105) return eightDirt::bottomForward;
  return eightDirt::forward;
}

// This relies on the numeric order of eightDirt, so reordering the enum changes the answer.
bool IsFacing(eightDirt dirt) { return dirt >= eightDirt::forward && dirt <= eightDirt::bottomForward; }

// Callers pass the zombie's own position as the fallback, so a missing waypoint gives a segment
// end where it stands instead of a null access.
Vec3 At(const Ref<Node>& node, Vec3 fallback) { return node ? node->Position() : fallback; }

SurvivorMananger* Survivors() { return SurvivorMananger::Instance(); }

/// Plays an animation looping on track 0 unless it is already playing, so a running cycle never
/// restarts at a waypoint.
void KeepLooping(Skeleton& skeleton, const std::string& animation) {
  if (skeleton.CurrentAnimationName(0) != animation) skeleton.SetAnimation(0, animation, true);
}

/// Where a survivor without route points is met: the waypoint of the walker's group nearest to him.
Node* NearestWaypoint(int group, Vec3 to) {
  RouteManager* routes = RouteManager::Instance();
  if (!routes) return nullptr;
  Node* nearest = nullptr;
  float best = 0;
  // The first index without a waypoint ends the search, so a group's points must be numbered from
  // 0 without gaps.
  for (int i = 0;; ++i) {
    Node* waypoint = routes->GetPointByIndex(group, i);
    if (!waypoint) break;
    // Depth is left out of the distance, so a waypoint drawn further back is not taken for a
    // farther one.
    const float distance = glm::distance(Vec2(waypoint->Position()), Vec2(to));
    // best means nothing until a first point is held, hence the test of nearest. On a tie the
    // lower index stays.
    if (!nearest || distance < best) {
      nearest = waypoint;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace

// The animation names are the skeleton's vocabulary; a kind's template may name other clips.
void RouteWalkerZombie::Describe(Schema<RouteWalkerZombie>& schema) {
  schema.Inherit<EnemyBase>();
  schema.Field("KnifeDieName", &RouteWalkerZombie::KnifeDieName);
  schema.Field("GunDieName", &RouteWalkerZombie::GunDieName);
  schema.Field("BombDieBackName", &RouteWalkerZombie::BombDieBackName);
  schema.Field("BombDieFrontName", &RouteWalkerZombie::BombDieFrontName);
  // The key differs from the member's name here: a template sets BurningName under "Burning".
  schema.Field("Burning", &RouteWalkerZombie::BurningName);
  schema.Field("IdleName", &RouteWalkerZombie::IdleName);
  schema.Field("DownName", &RouteWalkerZombie::DownName);
  schema.Field("MoveName", &RouteWalkerZombie::MoveName);
  schema.Field("AttName", &RouteWalkerZombie::AttName);
  schema.Field("AttackEventName", &RouteWalkerZombie::AttackEventName);
}

RouteWalkerZombie::RouteWalkerZombie() = default;
// Defined where route_walker_states.h has made the state types complete, which deleting the owned
// states requires.
RouteWalkerZombie::~RouteWalkerZombie() = default;

void RouteWalkerZombie::Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                             int baseOrderCount) {
  // Chosen once and handed to both the base and the skin, so that the two agree; a second draw
  // could give another variant.
  const int variant = ChooseVariant(typeSet);
  EnemyBase::Init(data, enemyData, needMove, variant, traits.passesSpawnNumber ? baseOrderCount : 0);
  ApplySkin(variant, false);
  if (RouteManager* routes = RouteManager::Instance())
    startPos = routes->GetPointByIndex(routeIndex, data.startIndex);
  // Placed now, not when the walk begins, or it is drawn for a frame where its template stood.
  if (startPos) GetNode().SetPosition(startPos->Position());
  _bodyHitRate = 1;
  _ArmHitRate = 0.8f;
  _LegHitRate = 0.8f;
  // Comes after the base Init and the common rates so that a kind's own values win.
  SetUpKind();
  LinkHitColliders();
}

void RouteWalkerZombie::LinkHitColliders() {
  std::vector<Collider*> colliders;
  // The search starts at the children, so it is not run on the zombie's own node.
  for (Node* child : GetNode().Children()) child->GetComponentsInChildren(colliders, true);
  for (Collider* collider : colliders) SetCollider(collider);
}

void RouteWalkerZombie::InitFSM() {
  // MoveState copies _speed as it is built, so _speed must be set by now; a later change to it
  // does not alter the walk.
  moveState = std::make_unique<MoveState>(this);
  attState = std::make_unique<AttState>(this);
  deathState = std::make_unique<DeathState>(this);
  idleState = std::make_unique<IdleState>(this);
  StartSkeletalStates(fsm, *moveState, *attState, *deathState, *idleState, true);
  if (_animation)
    completeListener_ =
        _animation->AddCompleteListener([this](const TrackEntry& entry) { OnAnimationCompleted(entry); });
}

void RouteWalkerZombie::Update() {
  // A kind with lateStep calls Step itself, so stepping here as well would move it twice a frame.
  if (!traits.lateStep) Step();
}

void RouteWalkerZombie::Step() {
  // readyToWork gates every state, death included: while it is false no state moves, burns or asks
  // for a transition.
  if (readyToWork && fsm.CurrentState()) fsm.CurrentState()->DoUpdate();
}

void RouteWalkerZombie::OnDestroy() {
  // The listener captures this, so it must not outlive the zombie.
  if (_animation && completeListener_) _animation->RemoveListener(completeListener_);
  completeListener_ = 0;
  // Destruction is not a transition, so the current state gets its own call to drop what it
  // registered.
  if (fsm.CurrentState()) fsm.CurrentState()->DoDestroy();
}

bool RouteWalkerZombie::CheckDeathOrReach() {
  SurvivorMananger* survivors = Survivors();
  // Looked up afresh on each call, so _hitTarget now means the survivor in reach, or none. It
  // overwrites the one FindWay aimed at; the walk goes on regardless, since its segment is held in
  // prevPos and nextPos.
  _hitTarget = survivors ? survivors->CheckCatch(_attRange, Position()) : nullptr;
  // Death goes before reach: a zombie killed beside a survivor falls instead of starting another
  // attack.
  if (_hp <= 0) {
    fsm.PerformTransition(Transition::Z_NeedDeath);
  } else if (_hitTarget) {
    Qeth_Debug::LogWarning("move to att");
    fsm.PerformTransition(Transition::Z_NeedAttack);
  }
  // True tells the idle state that a transition has been asked for, so that it does not ask for
  // walking as well.
  return _hp <= 0 || _hitTarget;
}

void RouteWalkerZombie::OnAnimationCompleted(const TrackEntry& entry) {
  const FSMState* current = fsm.CurrentState();
  // The attack clip loops, so this comes at the end of each pass, and a swing is finished before
  // the zombie walks on. The state is checked too, since a clip's name alone does not prove that
  // it is still attacking.
  if (entry.animation == AttName && current && current->ID() == StateID::Z_Attack)
    attState->CheckTransitionToWalk();
}

// Move.

RouteWalkerZombie::MoveState::MoveState(RouteWalkerZombie* owner) : target(owner), speed(owner->_speed) {
  stateID = StateID::Z_Move;
}

void RouteWalkerZombie::MoveState::DoBeforeEntering() {
  target->OnEnterMove();
  // Coming back from an attack or from standing, the zombie resumes the segment it was on; only
  // facing, clip and speed are set again.
  if (!firstSet) return CheckDirt();
  firstSet = false;
  target->isDown = false;
  target->acceleration = 0;
  if (target->startPos) target->GetNode().SetPosition(target->startPos->Position());
  // FindWay begins by moving nextPos into prevPos, so both hold the start point for the first
  // segment to leave from there.
  target->prevPos = target->nextPos = target->startPos;
  if (target->_animation) target->_animation->SetAnimation(0, target->MoveName, true);
  FindWay();
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::ZombieCry, -1), target->Position(), false, false);
}

// Leaving and destruction both end here, so whatever a kind hung on in OnEnterMove is released
// either way.
void RouteWalkerZombie::MoveState::DoBeforeLeaving() { target->OnLeaveMove(); }
void RouteWalkerZombie::MoveState::DoDestroy() { target->OnLeaveMove(); }

bool RouteWalkerZombie::MoveState::FindWay() {
  RouteWalkerZombie& z = *target;
  // The waypoint reached becomes the start of the next segment. If no path is found below, both
  // ends stay the same node, and the next DoUpdate searches again.
  z.prevPos = z.nextPos;
  SurvivorMananger* survivors = Survivors();
  // The survivor is chosen anew at each waypoint, so a walker changes its aim only there and never
  // halfway along a segment.
  z._hitTarget = survivors ? survivors->GetNearlySurvivor(z.Position()) : nullptr;
  const std::array<RoutePoint*, 2> route =
      survivors ? survivors->FindRoute(z._hitTarget.Get()) : std::array<RoutePoint*, 2>{nullptr, nullptr};
  if (!route[0] && !route[1]) {
    if (!z._hitTarget) {
      fsm->PerformTransition(Transition::Z_CantFindTarget);
      Qeth_Debug::LogWarning("move to idel");
      return false;
    }
    // The gunner stands on no segment of the graph: head for the waypoint nearest to him.
    z.finalPos = NearestWaypoint(z.routeIndex, z._hitTarget->GetNode().Position());
  } else {
    const RoutePoint* reached = z.prevPos ? z.prevPos->GetComponent<RoutePoint>() : nullptr;
    // Makes for the first end of the survivor's segment and, once there, for the second, so it
    // crosses the stretch he stands on. With ends 4 and 5, a walker at 4 heads for 5 and one
    // anywhere else for 4.
    const bool onStart = reached && route[0] && reached->number == route[0]->number;
    RoutePoint* goal = onStart ? route[1] : route[0];
    z.finalPos = goal ? &goal->GetNode() : nullptr;
  }
  RouteManager* routes = RouteManager::Instance();
  const std::vector<Node*> path =
      routes ? routes->FindWay(z.routeIndex, z.prevPos.Get(), z.finalPos.Get()) : std::vector<Node*>{};
  // The path includes the waypoint it starts from, so fewer than two entries leave no step to
  // take.
  if (path.size() < 2) {
    Qeth_Debug::LogError("findway fault!");
  } else {
    // The last frame may have carried it past the waypoint; snapping back keeps that error from
    // adding up over the route.
    z.GetNode().SetPosition(z.prevPos->Position());
    z.nextPos = path[1];
    const RoutePoint* from = path[0]->GetComponent<RoutePoint>();
    const RoutePoint* to = path[1]->GetComponent<RoutePoint>();
    // The weight sets how long the edge takes, whatever its drawn length, and currDist is a speed
    // in units per second. With speed 2, length 6 and weight 3 it is 4, so the edge takes 1.5
    // seconds, which is weight over speed.
    const int weight = from && to ? from->GetDistByPoint(to) : 0;
    const float length = glm::distance(z.prevPos->Position(), z.nextPos->Position());
    // An edge of weight 0 has no defined speed; it is walked as if its weight were its length.
    z.currDist = weight > 0 ? speed * length / static_cast<float>(weight) : speed;
  }
  CheckDirt();
  return true;
}

void RouteWalkerZombie::MoveState::CheckDirt() {
  RouteWalkerZombie& z = *target;
  const float angle = Tools::Angle_360(At(z.prevPos, z.Position()), At(z.nextPos, z.Position()));
  z.currDirt = FacingOf(angle);
  z.acceleration = 0;
  Skeleton* skeleton = z._animation.Get();
  // Without a skeleton the slide below is never set up, so isDown keeps its value.
  if (!skeleton) return;
  const auto slide = [&](bool flip, bool setFlip) {
    KeepLooping(*skeleton, z.DownName);
    if (setFlip) skeleton->SetFlipX(flip);
    skeleton->SetTimeScale(1);
    // A kind that does not slide still shows the DownName clip on a steep segment but goes on at
    // walking speed, as isDown is left alone.
    if (!z.traits.slides) return;
    // Despite its name, acceleration holds the current sliding speed: it starts at V0 on each
    // steep segment and Move adds G times the frame time to it.
    z.acceleration = DataManager::V0;
    z.isDown = true;
  };
  switch (z.currDirt) {
    case eightDirt::forward:
    case eightDirt::back:
      KeepLooping(*skeleton, z.MoveName);
      skeleton->SetFlipX(z.currDirt == eightDirt::back);
      skeleton->SetTimeScale(z.WalkTimeScale());
      if (z.traits.slides) z.isDown = false;
      break;
    case eightDirt::bottomBack:
      return slide(true, true);
    case eightDirt::bottomForward:
      return slide(false, true);
    case eightDirt::down:
      return slide(false, false);
    default:
      if (!IsFacing(z.currDirt)) Qeth_Debug::LogError("using undefined dirt");
  }
}

void RouteWalkerZombie::MoveState::Move() {
  RouteWalkerZombie& z = *target;
  const float dt = Time::DeltaTime();
  // Taken from the ends of the segment, not from the zombie's place, so an overshoot never turns
  // it round.
  const Vec3 direction = Normalized(At(z.nextPos, z.Position()) - At(z.prevPos, z.Position()));
  if (z.isDown) {
    z.acceleration += DataManager::G * dt;
    z.GetNode().Translate(direction * z.acceleration * dt);
  } else {
    z.GetNode().Translate(direction * z.currDist * dt);
  }
}

void RouteWalkerZombie::MoveState::DoUpdate() {
  RouteWalkerZombie& z = *target;
  SurvivorMananger* survivors = Survivors();
  // A zombie with needMove false does not stay in this state: an attacker whose target has gone
  // comes through here on its way to standing.
  if (z.traits.checksNeedMove && !z.needMove) {
    z._hitTarget = survivors ? survivors->CheckCatch(z._attRange, z.Position()) : nullptr;
    if (z._hitTarget) {
      Qeth_Debug::LogWarning("move to att");
      fsm->PerformTransition(Transition::Z_NeedAttack);
    } else {
      fsm->PerformTransition(Transition::Z_CantFindTarget);
    }
  }
  const Vec3 prev = At(z.prevPos, z.Position());
  // Arrival is judged by the distance covered from prevPos, so a long frame cannot miss the
  // waypoint: on a segment of 3, a step from 2.9 to 3.1 counts as reached. A missing nextPos makes
  // both distances equal and leads to FindWay as well.
  if (glm::distance(z.Position(), prev) >= glm::distance(At(z.nextPos, z.Position()), prev) && !FindWay())
    return;
  Move();
  CheckTransition();
}

void RouteWalkerZombie::MoveState::CheckTransition() { target->CheckDeathOrReach(); }

// Attack.

RouteWalkerZombie::AttState::AttState(RouteWalkerZombie* owner) : target(owner) {
  stateID = StateID::Z_Attack;
}

void RouteWalkerZombie::AttState::DoBeforeEntering() {
  Skeleton* skeleton = target->_animation.Get();
  if (!skeleton) return;
  // The blow is timed by an event inside the clip, so without a skeleton no strike ever lands.
  eventListener_ = skeleton->AddEventListener(
      [this](const TrackEntry& entry, const ClipEvent& event) { Att(entry, event); });
  // The scale changes the pace of the blows as well as the look, since the strike event travels
  // with the clip.
  skeleton->SetTimeScale(target->traits.attackScale);
  skeleton->SetAnimation(0, target->AttName, true);
}

void RouteWalkerZombie::AttState::DoUpdate() {
  // Death is checked every frame, while a survivor out of reach is noticed only at the end of a
  // pass.
  if (target->_hp <= 0) fsm->PerformTransition(Transition::Z_NeedDeath);
}

void RouteWalkerZombie::AttState::Att(const TrackEntry&, const ClipEvent& event) {
  RouteWalkerZombie& z = *target;
  // The listener hears every event of the skeleton, so those with another name are passed over.
  if (event.name != z.AttackEventName || !z._hitTarget) return;
  // A survivor who stepped out of reach is not struck.
  if (glm::distance(z.Position(), z._hitTarget->GetNode().Position()) > z.MaxAttackRange) return;
  z._hitTarget->GetHit(z._damage, DamageType::Scratch);
  z.OnStrike();
}

void RouteWalkerZombie::AttState::CheckTransitionToWalk() {
  RouteWalkerZombie& z = *target;
  // _hitTarget is not looked up again during the attack, so the zombie stays on its survivor even
  // when another comes nearer.
  if (!z._hitTarget || z._hitTarget->IsDeath() ||
      glm::distance(z.Position(), z._hitTarget->GetNode().Position()) > z.MaxAttackRange)
    fsm->PerformTransition(Transition::Z_NeedMove);
}

void RouteWalkerZombie::AttState::Unregister() {
  if (eventListener_ && target->_animation) target->_animation->RemoveListener(eventListener_);
  // Clearing the id makes a second call harmless and lets the next entry register anew.
  eventListener_ = 0;
}

void RouteWalkerZombie::AttState::DoBeforeLeaving() { Unregister(); }
void RouteWalkerZombie::AttState::DoDestroy() { Unregister(); }

// Death.

RouteWalkerZombie::DeathState::DeathState(RouteWalkerZombie* owner) : target(owner) {
  stateID = StateID::Z_Death;
}

void RouteWalkerZombie::DeathState::DoBeforeEntering() {
  RouteWalkerZombie& z = *target;
  Skeleton* skeleton = z._animation.Get();
  // The walk or attack may have left another rate, at which the fall would play too fast or too
  // slow.
  if (skeleton) skeleton->SetTimeScale(1);
  isBurning = false;
  float delay = kRemovalDelay;
  const bool burning = z._finalBehitPart == EnemyHitType::BURNING;
  using Burning = WalkerTraits::Burning;
  if (burning && z.traits.burning == Burning::Stagger) {
    StartBurning();
    // Read after StartBurning, which stretches _burningTime; taken earlier, the body could vanish
    // before its full time on the ground.
    delay = z._burningTime + kRemovalDelay;
  } else if (burning && z.traits.burning == Burning::Standing) {
    if (skeleton) skeleton->SetAnimation(0, z.BurningName, false);
    z.ApplySkin(z._skinType, true);
    AddFire();
    delay = kStandingBurnDelay;
  } else {
    z.PlayDeath();
  }
  // Only the removal is delayed: the node lives on so that the fall or the burning run can play
  // out.
  Destroy(&z.GetNode(), delay);
  // The manager is told as death begins, not when the body disappears seconds later.
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(&z, false);
  z.AfterDeath();
}

void RouteWalkerZombie::PlayDeath() {
  Skeleton* skeleton = _animation.Get();
  if (!skeleton) return;
  // Which way a blast throws the body: by the blast's side alone, or also by whether the zombie faces
  // right or away.
  const bool facesRight = currDirt == eightDirt::forward || currDirt == eightDirt::upperForward ||
                          currDirt == eightDirt::bottomForward;
  // Thrown by a BOOMRIGHT blast, a zombie facing right plays the front clip; with blastByFacing,
  // one facing left plays the back clip. Without the trait both play the front one.
  const bool flipBlast = traits.blastByFacing && !facesRight;
  // The fall for a shot also serves each cause not listed below, such as burning in a kind that
  // burns plainly.
  const std::string* animation = &GunDieName;
  switch (_finalBehitPart) {
    case EnemyHitType::HEADSHOOT:
      animation = &KnifeDieName;
      break;
    case EnemyHitType::BOOMRIGHT:
      animation = flipBlast ? &BombDieBackName : &BombDieFrontName;
      break;
    case EnemyHitType::BOOMLEFT:
      animation = flipBlast ? &BombDieFrontName : &BombDieBackName;
      break;
    default:
      break;
  }
  // A death played on a track other than 0 would leave the walk looping on track 0 unless the
  // tracks are cleared first.
  if (traits.deathClearsTracks) skeleton->ClearTracks();
  skeleton->SetAnimation(traits.deathTrack, *animation, false);
}

void RouteWalkerZombie::DeathState::StartBurning() {
  RouteWalkerZombie& z = *target;
  z.ApplySkin(z._skinType, true);
  // A kind without a burning clip runs in its walk instead.
  if (z._animation) z._animation->SetAnimation(0, z.BurningName.empty() ? z.MoveName : z.BurningName, true);
  isBurning = true;
  const int side = Random::Range(0, 2);
  // Bodies set alight together fall at different moments: a time of 5 becomes 5 to 6 seconds.
  z._burningTime *= Random::Range(1.0f, 1.2f);
  const Vec3 prev = At(z.prevPos, z.Position());
  const Vec3 next = At(z.nextPos, z.Position());
  Start(prev, next, side == 1);
  AddFire();
  // Reads the two points of the run, so it has to follow Start.
  CheckDirt();
}

void RouteWalkerZombie::DeathState::AddFire() {
  RouteWalkerZombie& z = *target;
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticleWithChangeOrder(ParticlesManager::Burning, At(z.WeightCenter, z.Position()),
                                           &z.GetNode(), kBurningFireSeconds, z.WeightPart.Get(), true);
}

void RouteWalkerZombie::DeathState::CheckDirt() {
  RouteWalkerZombie& z = *target;
  z.currDirt = FacingOf(Tools::Angle_360(secondPoint, firstPoint));
  z.acceleration = 0;
  if (!IsFacing(z.currDirt)) Qeth_Debug::LogError("using undefined dirt");
  // On a steep stretch isDown keeps its value, so a zombie that caught fire while sliding burns on
  // the spot.
  if (z.currDirt != eightDirt::forward && z.currDirt != eightDirt::back) return;
  if (Skeleton* skeleton = z._animation.Get()) {
    skeleton->SetFlipX(z.currDirt == eightDirt::back);
    // The clip keeps pace with the run: at a speed of 2 it plays at 1.2.
    skeleton->SetTimeScale(z.currDist * 0.6f);
  }
  z.isDown = false;
}

void RouteWalkerZombie::DeathState::DoUpdate() {
  if (!isBurning) return;
  RouteWalkerZombie& z = *target;
  const float dt = Time::DeltaTime();
  z._burningTimer += dt;
  if (z._burningTimer >= z._burningTime) {
    // From the next frame on the state does nothing more, and the body lies for kRemovalDelay
    // until its node is removed.
    isBurning = false;
    if (z._animation) z._animation->SetAnimation(0, z.GunDieName, false);
  }
  if (z.isDown) return;
  if (Turn(z.Position(), dt)) CheckDirt();
  // staggerRate speeds up the run but not the clip: with a rate of 1.5, a currDist of 2 covers 3
  // units a second.
  z.GetNode().Translate(Away() * z.currDist * dt * z.traits.staggerRate);
}

// Idle.

RouteWalkerZombie::IdleState::IdleState(RouteWalkerZombie* owner) : target(owner) {
  stateID = StateID::Z_Idle;
}

void RouteWalkerZombie::IdleState::DoBeforeEntering() {
  Skeleton* skeleton = target->_animation.Get();
  if (!target->traits.idleLeaves) {
    // Played once and not looped, with the facing left as the walk had it.
    if (skeleton) skeleton->SetAnimation(0, target->IdleName, false);
    return;
  }
  const bool flip = Random::Range(0.0f, 2.0f) <= 1;
  if (!skeleton) return;
  skeleton->SetTimeScale(1);
  skeleton->SetAnimation(0, target->IdleName, true);
  skeleton->SetFlipX(flip);
}

void RouteWalkerZombie::IdleState::DoUpdate() {
  // A zombie that only stands still dies where it stands all the same.
  if (!target->traits.idleLeaves) {
    if (target->_hp <= 0) fsm->PerformTransition(Transition::Z_NeedDeath);
    return;
  }
  // With needMove set, standing lasts only until the next step: the move state looks for a route
  // again and returns here if there is still no survivor. With needMove false it stays and watches
  // its reach.
  if (!target->CheckDeathOrReach() && target->needMove) {
    Qeth_Debug::LogWarning("move to move");
    fsm->PerformTransition(Transition::Z_NeedMove);
  }
}

}  // namespace holdout
