/*
 * Drives a flying enemy through a state machine that Init builds and Step updates. Moving,
 * attacking and dying share the curve fields: each planner sets a first, second and third point,
 * samples them through PlanCurve, and the state's DoUpdate then steps along the samples.
 * FindTarget refreshes _hitTargetAgent, which the states and the throw read to choose the next
 * transition. Damage reaches the machine through flags: SpecialCheck and ReactToHit set them, and
 * the death state reads _finalBehitPart to choose between a fall and an upward drift. Init must
 * finish before the first Step, because Step uses the current state unchecked.
 */
#include "zombies/zombie_floater.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "bosses/throwen_bottle.h"
#include "bosses/throwen_obj.h"
#include "data/data_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/camera_view.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/camera.h"
#include "graphics/renderer.h"
#include "physics/box_collider.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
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
constexpr float kTargetRange = 10000;
// Attacking starts within 15 but is given up only beyond 20. The gap keeps a floater near the edge
// from switching back and forth: at 17 it goes on attacking, though it would not start there.
constexpr float kReach = 15;
constexpr float kStrikeReach = 20;
constexpr float kPatrolWidth = 25.174826f;
constexpr float kPatrolHeight = 9.79021f;
constexpr float kDrift = 0.02f;
constexpr float kApproachDensity = 25;
constexpr float kArcDensity = 30;
// Share of an arc's samples flown before the next arc is planned, so the floater turns before it
// reaches the end. With 50 samples the new arc starts at index 40.
constexpr float kArcLeft = 0.8f;
constexpr float kFallGravity = 1.5f;
// Limits the starting drift of a corpse on x and y, in world units per update, since the death
// state adds speed to the position without scaling it by time.
constexpr float kDriftCap = 0.1f;
constexpr float kBalloonDeathDelay = 5;
constexpr float kDeathDelay = 10;
constexpr float kBloodSeconds = 4;
}  // namespace

void ZombieFloater::Describe(Schema<ZombieFloater>& schema) {
  schema.Inherit<AnimatorEnemy>();
  schema.Field("SelfBody", &ZombieFloater::SelfBody);
  schema.Field("_Ragdoll", &ZombieFloater::_Ragdoll);
  schema.Field("ThrowObj", &ZombieFloater::ThrowObj);
  schema.Field("ThrowPos", &ZombieFloater::ThrowPos);
  schema.Field("Balloon", &ZombieFloater::Balloon);
  schema.Field("Rope", &ZombieFloater::Rope);
}

// A clip's AnimationTrigger event comes in here, and the listener passes it to its owner, where it
// becomes Attack. The clip therefore sets the moment of each throw.
void ZombieFloaterListener::Describe(Schema<ZombieFloaterListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
  schema.Event("AnimationTrigger", &ZombieFloaterListener::AnimationTrigger);
}

// Its clips name the hit and the push otherwise than the walkers'.
ZombieFloater::ZombieFloater() {
  KickBackName = "kickBack";
  HitName = "p hit";
}

// Defined where the state types are complete, as the unique_ptr members need in order to delete
// them.
ZombieFloater::~ZombieFloater() = default;

void ZombieFloater::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                         int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  AddListener<ZombieFloaterListener>();
  // Replaces the plain order count after EnemyBase::Init has received it. A count of 3 becomes 13
  // times the per-enemy step, and the ragdoll gets the same value so that both sort together.
  _baseOrderCount = (baseOrderCount + 10) * DataManager::ENEMY_ORDER_IN_LAYER_INVOKE_COUNT;
  if (holdout::Ragdoll* loose = _Ragdoll ? _Ragdoll->GetComponent<holdout::Ragdoll>() : nullptr)
    loose->SetLayer(_baseOrderCount, &GetNode(), SortingLayers::Foreground);
  // The sound position and the depth used by RandomStartPos both come from startPos, so it has to
  // be found before either.
  FindStart();
  b_movePoints.clear();
  if (_controller) _controller->SetPostion(startPos->Position());
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->PlayStatic(std::string(AudioName::ZombieFloater), startPos->Position(), false, false);
  RandomStartPos();
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  _attRange = kReach;
  MaxAttackRange = kStrikeReach;
  patrolWidth = kPatrolWidth;
  patrolHeight = kPatrolHeight;
  b_fF = kDrift;
  LinkHitColliders();
  for (const Ref<Node>* part : {&Balloon, &Rope})
    if (*part)
      if (Collider* collider = (*part)->GetComponent<Collider>()) SetCollider(collider);
  // It flies: its own box stays off until the balloon goes and it must land.
  SetRootColliderEnabled(false);
  // StartMachine takes references to the states, so all five must exist before the call, and this
  // object must keep owning them while the machine runs.
  moveState = std::make_unique<MoveState>(this);
  attState = std::make_unique<AttState>(this);
  hitState = std::make_unique<HitState>(this);
  floaterDeath = std::make_unique<FloaterDeathState>(this);
  idleState = std::make_unique<IdleState>(this);
  StartMachine(*moveState, *hitState, *attState, *floaterDeath, *idleState);
  SetHPBarlayer();
}

// Picks the entry position from the view's corners and the camera, or from the floater's own
// position when there is no main camera. The result waits in b_thirdPoint until MoveState is first
// entered, and its depth comes from startPos.
void ZombieFloater::RandomStartPos() {
  const int k = GetRandom(3, 5);
  const float r1 = GetRandom(0.3f, 1.0f);
  const float r2 = GetRandom(0.0f, 0.5f);
  const std::array<Vec3, 4> corners = CameraView::GetCorners();
  const Camera* eye = Camera::Main();
  const Vec3 c = eye ? eye->GetNode().Position() : Position();
  b_thirdPoint = EntryPoint(k, r1, r2, c, corners[0].x, corners[1].x, corners[0].y, corners[2].y,
                            startPos->Position().z);
}

// The state runs before the hit is handled, so a push state requested by ReactToHit gets its first
// update in the next Step.
void ZombieFloater::Step() {
  fsm.CurrentState()->DoUpdate();
  HpCheckChanged();
  if (HPSlider) ChangeHpBar();
  HPBarHide();
  AccBandsUpdate();
  ReactToHit();
}

// Curves.

EnemyAttackPoint* ZombieFloater::FindTarget() {
  // Stores the result even when it is null. A marker that is not an EnemyAttackPoint also becomes
  // null through the cast, and the states take that as having no target.
  RoutePointManager* markers = RoutePointManager::Instance();
  _hitTargetAgent = dynamic_cast<EnemyAttackPoint*>(
      markers ? markers->GetSurvivorPointByDistance(kTargetRange, Position()) : nullptr);
  return _hitTargetAgent.Get();
}

Vec3 ZombieFloater::WeightOf(const EnemyAttackPoint& target) const {
  return target.WeightPoint ? target.WeightPoint->Position() : target.GetNode().Position();
}

// Makes the sample count grow with the straight distance and shrink with speed, so flight pace
// follows _speed. A distance of 10 at speed 5 and density 25 asks for 50 samples.
void ZombieFloater::PlanCurve(float density, int firstIndex) {
  SampleFlight(glm::distance(b_thirdPoint, b_firstPoint) * density / _speed, firstIndex);
}

// Hits and balloon.

bool ZombieFloater::SpecialCheck(EnemyPart part, float) {
  // A hit on the balloon or rope kills at once, whatever the damage. Returning false leaves other
  // parts to the caller, while the Balloon mark selects the falling death later.
  if (part != EnemyPart::BALLOON && part != EnemyPart::ROPE) return false;
  _hp = 0;
  _isDeath = true;
  _finalBehitPart = EnemyHitType::Balloon;
  needMove = true;
  return true;
}

void ZombieFloater::GetHitByPhysics(float power) {
  if (_controller) _controller->Repel(-power);
}

void ZombieFloater::ReactToHit() {
  if (!_needBeHit) return;
  // Only a physics bullet interrupts flight with the push state. Other damage just sets the hit
  // animation, and a dead floater or one already being pushed gets no new request.
  if (_hitType == DamageType::physicsBullet) {
    SetBool(KickBackName, true);
    if (!InState(StateID::Z_BeHit) && !_isDeath) Request(Transition::Z_BeHit);
  } else {
    SetBool(HitName, true);
  }
  _needBeHit = false;
}

void ZombieFloater::EnableBallonAndRope(bool enabled) {
  for (const Ref<Node>* part : {&Balloon, &Rope})
    if (*part)
      if (Renderer* look = (*part)->GetComponent<Renderer>()) look->SetEnabled(enabled);
}

// The throw.

void ZombieFloater::Attack() {
  if (!InState(StateID::Z_Attack)) return;
  if (!_hitTargetAgent) {
    Request(Transition::Z_NeedMove);
  } else {
    if (ThrowObj && ThrowPos) {
      Node* bottle = ThrowObj->Instantiate(ThrowPos->Position(), ThrowPos->Rotation());
      const Vec3 start = bottle->Position();
      // The bottle is aimed past the marker by 5 to 80 percent of the throw vector. From height 10
      // to a marker at height 0, a factor of 0.5 puts the end at height -5.
      const Vec3 aim = _hitTargetAgent->GetNode().Position();
      if (auto* flight = bottle->GetComponent<ThrowenBottle>())
        flight->Init(start, aim + (aim - start) * Random::Range(0.05f, 0.8f), _damage);
    }
    // Checked after the throw, so the last bottle still leaves before the floater goes back to
    // approaching because its target died or is out of range.
    if (!_hitTargetAgent || _hitTargetAgent->OwnerIsDeath() ||
        glm::distance(Position(), WeightOf(*_hitTargetAgent)) > MaxAttackRange)
      Request(Transition::Z_NeedMove);
  }
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->PlayStatic(std::string(AudioName::ZombieFloater), startPos->Position(), false, false);
}

// Move.

ZombieFloater::MoveState::MoveState(ZombieFloater* owner) : target(owner) { stateID = StateID::Z_Move; }

void ZombieFloater::MoveState::DoBeforeEntering() {
  ZombieFloater& z = *target;
  // The first entry places the floater at the point RandomStartPos left in b_thirdPoint. This has
  // to precede FindWay, which overwrites that field with the target.
  if (firstSet) {
    firstSet = false;
    z.isDown = false;
    z.GetNode().SetPosition(z.b_thirdPoint);
    z.b_prevPos = z.b_thirdPoint;
  }
  FindWay();
}

void ZombieFloater::MoveState::FindWay() {
  ZombieFloater& z = *target;
  EnemyAttackPoint* goal = z.FindTarget();
  if (!goal) return;
  z.b_firstPoint = z.Position();
  const Vec3 w = z.WeightOf(*goal);
  z.b_thirdPoint = {w.x, w.y, z.Position().z};
  // The middle point lies at the target's height, a third of the horizontal distance away from it.
  // Flying from x 30 to x 0 puts it at x 10, which levels out the end of the approach.
  z.b_secondPoint = z.b_thirdPoint + Vec3((z.b_firstPoint.x - z.b_thirdPoint.x) / 3, 0, 0);
  z.PlanCurve(kApproachDensity, 1);
}

void ZombieFloater::MoveState::DoUpdate() {
  ZombieFloater& z = *target;
  if (z.b_index < z.b_pointCount)
    z.StepFlight(z.GetNode());
  else
    FindWay();
  if (!z._hitTargetAgent) return;
  // Range is tested before health. A floater with no health left but within reach enters the
  // attack state first, and that state's update sends it on to death.
  if (glm::distance(z.Position(), z.WeightOf(*z._hitTargetAgent)) <= z._attRange)
    fsm->PerformTransition(Transition::Z_NeedAttack);
  else if (z._hp <= 0)
    fsm->PerformTransition(Transition::Z_NeedDeath);
}

// Attack.

ZombieFloater::AttState::AttState(ZombieFloater* owner) : target(owner) { stateID = StateID::Z_Attack; }

void ZombieFloater::AttState::DoBeforeEntering() {
  isHigh = false;
  FindWay();
}

void ZombieFloater::AttState::FindWay() {
  ZombieFloater& z = *target;
  EnemyAttackPoint* goal = z.FindTarget();
  if (!goal) return;
  z.b_firstPoint = z.GetNode().LocalPosition();
  const Vec3 w = z.WeightOf(*goal);
  const float r = z.GetRandom(0.0f, 1.0f);
  // Each arc ends to the right of the target, between 15 and 100 percent of patrolWidth away. With
  // r at 0.5 that is 0.575 of the width, about 14.5 units.
  const float x = w.x + (0.15f + 0.85f * r) * z.patrolWidth;
  // While isHigh is false the next end point is the raised one; the flag then flips, so ends
  // alternate between patrolHeight above the target and level with it. Entering the state resets
  // it, so the first arc goes up.
  const float y = isHigh ? w.y : w.y + z.patrolHeight;
  isHigh = !isHigh;
  z.b_thirdPoint = {x, y, z.Position().z};
  z.b_secondPoint = z.b_thirdPoint + Vec3((z.b_firstPoint.x - z.b_thirdPoint.x) / 6, 0, 0);
  z.PlanCurve(kArcDensity, 0);
}

void ZombieFloater::AttState::DoUpdate() {
  ZombieFloater& z = *target;
  if (!z._hitTargetAgent) return fsm->PerformTransition(Transition::Z_NeedMove);
  if (z._hp <= 0) return fsm->PerformTransition(Transition::Z_NeedDeath);
  if (static_cast<float>(z.b_index) >= kArcLeft * static_cast<float>(z.b_pointCount))
    FindWay();
  else
    z.StepFlight(z.GetNode());
}

// Hit.

ZombieFloater::HitState::HitState(ZombieFloater* owner) : target(owner) { stateID = StateID::Z_BeHit; }

void ZombieFloater::HitState::DoUpdate() {
  ZombieFloater& z = *target;
  bool ended = !z.GetBool(z.KickBackName);
  const std::string_view clip = z.animator ? z.animator->CurrentClipName(0) : std::string_view();
  // A second way out of the push: if the animator already plays a clip with "Idle" in its name
  // while the flag is still set, the flag is cleared here so the floater does not hang forever.
  if (!ended && clip.find("Idle") != clip.npos) {
    z.SetBool(z.KickBackName, false);
    ended = true;
  }
  if (ended) fsm->PerformTransition(z._hitTargetAgent ? Transition::Z_NeedAttack : Transition::Z_NeedMove);
}

void ZombieFloater::HitState::DoBeforeLeaving() {
  if (target->_controller) target->_controller->ResetPrevGo();
}

// Death.

ZombieFloater::FloaterDeathState::FloaterDeathState(ZombieFloater* owner) : target(owner) {
  stateID = StateID::Z_Death;
}

void ZombieFloater::FloaterDeathState::DoBeforeEntering() {
  ZombieFloater& z = *target;
  startMove = false;
  speed = ac = Vec3(0);
  z.SetBool(z.HitName, false);
  float delay = kDeathDelay;
  const Vec3 at = z.Position();
  ParticlesManager* effects = ParticlesManager::Instance();
  const auto bleed = [&](std::initializer_list<float> heights) {
    if (!effects) return;
    for (float h : heights)
      effects->CreateParticleAtPosOffset(ParticlesManager::BloodHeadshot, at + Vec3(0, h, 0), &z.GetNode(),
                                         kBloodSeconds, false, -0.0001f, false);
  };
  // With the balloon gone, gravity does the falling, so speed and ac stay zero. The root box,
  // switched off in Init, must come back on for the landing test in DoUpdate.
  if (z._finalBehitPart == EnemyHitType::Balloon) {
    z.EnableBallonAndRope(false);
    z.SetBool(z.FallName, true);
    if (Rigidbody* body = z.GetComponent<Rigidbody>()) body->SetGravityScale(kFallGravity);
    z.PlaySound(AudioName::BalloonPop);
    z.SetRootColliderEnabled(true);
    startMove = true;
    delay = kBalloonDeathDelay;
  } else {
    z.SetBool(z._finalBehitPart == EnemyHitType::HEADSHOOT ? z.HeadDeathName : z.NormalDeathName, true);
    startMove = true;
    // Any other death carries on the last movement and adds a slow rise: ac.y is 3 * 0.02 = 0.06,
    // so after two seconds speed.y has grown by 0.12.
    speed = at - z.b_prevPos;
    ac = {0, 3 * z.b_fF, 0};
    if (z.SelfBody) z.SelfBody->SetActive(false);
    if (z._finalBehitPart == EnemyHitType::HEADSHOOT)
      bleed({0.5f, 1});
    else
      bleed({1, 0.5f, 0});
  }
  // Caps just the inherited drift. The acceleration in DoUpdate is added afterwards and may take
  // the speed above the cap.
  speed.x = std::clamp(speed.x, -kDriftCap, kDriftCap);
  speed.y = std::clamp(speed.y, -kDriftCap, kDriftCap);
  Destroy(&z.GetNode(), delay);
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(&z, false);
}

void ZombieFloater::FloaterDeathState::DoUpdate() {
  ZombieFloater& z = *target;
  if (startMove) {
    z.GetNode().SetPosition(z.Position() + speed);
    speed += ac * Time::DeltaTime();
  }
  // Landing needs an enabled root box. A drifting corpse whose box is still off stops here and
  // keeps rising until the delayed Destroy removes it.
  const BoxCollider* own = z.GetComponent<BoxCollider>();
  if (!own || !own->Enabled() || !z._controller || !z._controller->OnGround(true)) return;
  z.SetBool(z.FallName, false);
  z.SetTrigger(z.LandName);
  speed = ac = Vec3(0);
  z.PlaySound(AudioName::ZoombieFloaterLand);
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticleAtPosOffset(ParticlesManager::BloodHeadshot, z.Position(), &z.GetNode(),
                                       kBloodSeconds, false, -0.0001f, false);
}

}  // namespace holdout
