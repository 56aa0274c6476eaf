/*
 * Drives a zombie that floats along curves to the nearest survivor, swings overhead while dropping
 * thrown objects, and on death either falls or drifts away. Init sets its figures and start point,
 * InitFSM builds the states, and Update runs the current one. The states share the curve points on
 * the zombie, where the end of one curve becomes the start of the next, and the last hit part,
 * which picks the kind of death. Finished animations and ground contacts arrive outside Update and
 * are passed to the state they concern.
 */
#include "enemies/floater_zombie.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "animation/animation_clip.h"
#include "animation/bone_follower.h"
#include "animation/skeleton.h"
#include "bosses/throwen_obj.h"
#include "data/all_level_data.h"
#include "data/data_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/skeletal_states.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/fsm_state.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "physics/collider.h"
#include "physics/contact.h"
#include "resources/template.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/route_manager.h"
#include "world/spwan_point.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {

namespace {

constexpr float kMoveDensity = 30;
constexpr float kSwingDensity = 50;
constexpr int kGroundLayer = 8;
constexpr float kFallRemovalDelay = 5;
constexpr float kDriftRemovalDelay = 10;

// A missing survivor manager gives null just as having no survivor does, so callers need only one
// test.
SurvivorBase* Nearest(Vec3 from) {
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  return survivors ? survivors->GetNearlySurvivor(from) : nullptr;
}

}  // namespace

// The states. Each holds its zombie in `target`, as the route walkers' do.

class FloaterZombie::MoveState final : public FSMState {
 public:
  explicit MoveState(FloaterZombie* owner) : target(owner) { stateID = StateID::Z_Move; }

  void DoBeforeEntering() override {
    // Only the first entry plays the cry; on a return from the attack, FindWay brings the move
    // clip back.
    if (firstSet) {
      firstSet = false;
      if (target->_animation) target->_animation->SetAnimation(0, target->MoveName, true);
      if (MyAudioManager* audio = MyAudioManager::Instance())
        audio->Play(AudioName::GetAudioByIndex(AudioName::ZombieCry, -1), target->Position(), false, false);
    }
    FindWay();
  }

  /// A curve from the end of the last one to the nearest survivor's head.
  bool FindWay() {
    FloaterZombie& z = *target;
    z._hitTarget = Nearest(z.Position());
    if (!z._hitTarget) return false;
    // RandomStartPos leaves the start point in b_thirdPoint, so the very first curve begins there
    // by this same line.
    z.b_firstPoint = z.b_thirdPoint;
    const Vec3 head = z.HeadOf(*z._hitTarget);
    if (z._animation) {
      // Undoes the doubled rate set by the attack. The clip test below keeps a running move loop
      // from starting over at each new curve.
      z._animation->SetTimeScale(z._speed);
      if (z._animation->CurrentAnimationName(0) != z.MoveName)
        z._animation->SetAnimation(0, z.MoveName, true);
    }
    // The target keeps the zombie's own z, so the flight never changes its depth.
    z.PlanCurve({head.x, head.y, z.Position().z}, kMoveDensity);
    return true;
  }

  void DoUpdate() override {
    FloaterZombie& z = *target;
    if (Paused()) return;
    if (!z.StepFlight(z.GetNode())) FindWay();
    // With no one left to float to it hangs where it is, but dies at no health all the same.
    if (!z._hitTarget) {
      if (z._hp <= 0) fsm->PerformTransition(Transition::Z_NeedDeath);
      return;
    }
    // Reach is tested before health, so a zombie at no health within reach passes through
    // AttState, whose DoUpdate sends it on to its death.
    if (glm::distance(z.Position(), z.HeadOf(*z._hitTarget)) <= z._attRange) {
      Qeth_Debug::LogWarning("move to att");
      fsm->PerformTransition(Transition::Z_NeedAttack);
    } else if (z._hp <= 0) {
      fsm->PerformTransition(Transition::Z_NeedDeath);
    }
  }

  FloaterZombie* target;
};

// Swings from side to side over the survivor while the looping attack clip sets the pace: its
// event drops a thrown object, and each finished pass checks whether to go back to floating. The
// event listener captures this state, so it is held only from entering until leaving or
// destruction.
class FloaterZombie::AttState final : public FSMState {
 public:
  explicit AttState(FloaterZombie* owner) : target(owner) { stateID = StateID::Z_Attack; }

  void DoBeforeEntering() override {
    FloaterZombie& z = *target;
    isHigh = false;
    if (Skeleton* skeleton = z._animation.Get()) {
      skeleton->SetTimeScale(2);
      skeleton->SetAnimation(0, z.AttName, true);
      eventListener_ = skeleton->AddEventListener(
          [this](const TrackEntry& entry, const ClipEvent& event) { Att(entry, event); });
    }
    // The approach stops at _attRange, short of its curve's end. Without this the first swing
    // would start at the survivor's head, where that curve was to finish, and the zombie would
    // jump there.
    z.b_thirdPoint = z.Position();
    FindWay();
  }

  /// The next swing over the survivor's head: high, then low at head height, to a random side.
  bool FindWay() {
    FloaterZombie& z = *target;
    z._hitTarget = Nearest(z.Position());
    if (!z._hitTarget) return false;
    z.b_firstPoint = z.b_thirdPoint;
    // Keeps the end of a swing away from the spot right above the head: a draw of 0.5 becomes
    // 0.35, then 0.65, and -0.5 becomes -0.65, so the size lies between 0.3 and 1. Times
    // patrolWidth, 0.65 is about 3.66 to the side.
    float r = z.GetRandom(-1.0f, 1.0f) * 0.7f;
    r += r > 0 ? 0.3f : -0.3f;
    const Vec3 head = z.HeadOf(*z._hitTarget);
    // A false isHigh picks the raised end. Entering clears it, so the first swing ends
    // patrolHeight above the head and the second at head height.
    const float y = isHigh ? head.y : head.y + z.patrolHeight;
    isHigh = !isHigh;
    z.PlanCurve({head.x + r * z.patrolWidth, y, z.Position().z}, kSwingDensity);
    return true;
  }

  void DoUpdate() override {
    FloaterZombie& z = *target;
    if (z._hp <= 0) fsm->PerformTransition(Transition::Z_NeedDeath);
    // After the transition above another state may be current, and going on would still move the
    // zombie as an attacker. Health is checked before the pause, so this state can hand over to
    // death even while paused.
    if (Paused() || fsm->CurrentState() != this) return;
    // The new curve is first stepped on the next update. With no survivor left nothing is planned,
    // and the zombie hangs here until CheckTransitionToMove sends it back.
    if (z.b_index >= z.b_pointCount) {
      FindWay();
      return;
    }
    Patrol();
    // Replaces the flip PlanCurve took from the direction of travel, so the zombie is turned by
    // its side of the survivor through the whole swing.
    if (z._hitTarget && z._animation)
      z._animation->SetFlipX(z.Position().x >= z._hitTarget->GetNode().Position().x);
  }

  /// One step of the swing, as a step of the flight.
  void Patrol() { target->StepFlight(target->GetNode()); }

  void Att(const TrackEntry&, const ClipEvent& event) {
    FloaterZombie& z = *target;
    if (event.name != z.AttackEventName || !z.Bullet || !z.ShootPoint) return;
    const Vec3 at = z.ShootPoint->Position();
    Node* dropped = z.Bullet->Instantiate(at, Quat(1, 0, 0, 0));
    // A thrown object carries the zombie's strength; where it goes is its own.
    if (auto* thrown = dropped ? dropped->GetComponent<ThrowenObj>() : nullptr)
      thrown->Init(at, at, z._damage);
  }

  /// After a pass of the attack: back to floating once the survivor is dead, gone or out of reach.
  void CheckTransitionToMove() {
    FloaterZombie& z = *target;
    if (!z._hitTarget || z._hitTarget->IsDeath() ||
        glm::distance(z.Position(), z.HeadOf(*z._hitTarget)) > z.MaxAttackRange)
      fsm->PerformTransition(Transition::Z_NeedMove);
  }

  // Both ways out are needed: destroying the zombie calls DoDestroy without leaving the state.
  // Whichever comes second finds the id cleared and does nothing.
  void DoBeforeLeaving() override { Unregister(); }
  void DoDestroy() override { Unregister(); }

  FloaterZombie* target;
  bool isHigh = false;

 private:
  void Unregister() {
    if (eventListener_ && target->_animation) target->_animation->RemoveListener(eventListener_);
    eventListener_ = 0;
  }
  int eventListener_ = 0;
};

// Plays out one of two deaths. A popped balloon or cut rope makes the body fall, once the
// DownStart clip has finished; any other hit lets it drift off at once with its last flight step.
// The body moves by speed and ac, a balloon freed by the rope by speed2 and ac2.
class FloaterZombie::DeathState final : public FSMState {
 public:
  explicit DeathState(FloaterZombie* owner) : target(owner) { stateID = StateID::Z_Death; }

  void DoBeforeEntering() override {
    FloaterZombie& z = *target;
    Skeleton* skeleton = z._animation.Get();
    if (skeleton) skeleton->SetTimeScale(1);
    startMove = false;
    speed = ac = Vec3(0);
    const auto play = [&](const std::string& animation) {
      if (skeleton) skeleton->SetAnimation(0, animation, false);
    };
    float delay = kFallRemovalDelay;
    const Vec3 lastStep = z.Position() - z.b_prevPos;
    // A hundredth of G with its sign turned: a G of 10 would give -0.1, added per second to a
    // speed counted per update.
    const Vec3 fall{0, DataManager::G * -0.02f * 0.5f, 0};
    if (z._finalBehitPart == EnemyHitType::Balloon || z._finalBehitPart == EnemyHitType::Rope) {
      play(z.DownStartName);
      // Only ac is set, so the body drops from rest; the last flight step is not carried into the
      // fall.
      ac = fall;
      // The hung balloon popped, or left on the cut rope as the free balloon.
      for (const Ref<Node>* hung : {&z.Balloon, &z.Rope})
        if (*hung) (*hung)->SetActive(false);
      if (z._finalBehitPart == EnemyHitType::Balloon) {
        if (MyAudioManager* audio = MyAudioManager::Instance())
          audio->Play(std::string(AudioName::BalloonPop), z.Position(), false, false);
      } else if (z.Ballon) {
        z.Ballon->SetActive(true);
        // Moved up beside the body, the balloon no longer follows it down. The changed parent is
        // also the mark by which DoUpdate moves it separately and the removal below includes it.
        z.Ballon->SetParent(z.GetNode().Parent(), true);
        speed2 = lastStep;
        ac2 = {0, z.b_fF, 0};
      }
      if (z.collider) z.collider->SetEnabled(true);
    } else {
      startMove = true;
      play(z._finalBehitPart == EnemyHitType::HEADSHOOT ? z.HeadDeathName : z.NormalDeathName);
      speed = lastStep;
      ac = {0, z.b_fF, 0};
      delay = kDriftRemovalDelay;
    }
    // The node outlives its reported death by this delay, which leaves time for the fall or drift
    // and the closing clips.
    Destroy(&z.GetNode(), delay);
    // The freed balloon leaves with the body it came with.
    if (z.Ballon && z.Ballon->Parent() != &z.GetNode()) Destroy(z.Ballon.Get(), delay);
    // Entering this state is the point where the death is reported. False marks the zombie as no
    // derivative, so the registry counts it.
    if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(&z, false);
  }

  void ChangeAnim(const TrackEntry& entry) {
    FloaterZombie& z = *target;
    Skeleton* skeleton = z._animation.Get();
    if (!skeleton) return;
    // Reacts to the three opening clips only. The follow-up clips complete as well, and answering
    // those would restart them each time.
    if (entry.animation != z.HeadDeathName && entry.animation != z.NormalDeathName &&
        entry.animation != z.DownStartName)
      return;
    if (z._finalBehitPart == EnemyHitType::HEADSHOOT) {
      skeleton->SetAnimation(0, z.LeaveWithoutHead, true);
    } else if (z._finalBehitPart == EnemyHitType::Rope || z._finalBehitPart == EnemyHitType::Balloon) {
      skeleton->SetAnimation(0, z.DownName, true);
      // The fall begins here: until the opening clip is over, the body hangs where it was hit.
      startMove = true;
    } else {
      skeleton->SetAnimation(0, z.LeaveWithHead, false);
    }
  }

  void DoUpdate() override {
    FloaterZombie& z = *target;
    if (Paused()) return;
    const float dt = Time::DeltaTime();
    if (startMove) {
      // speed is a distance per update, not per second, which is why the last flight step can
      // serve as its starting value. Only its growth by ac is scaled with time.
      z.GetNode().Translate(speed);
      speed += ac * dt;
    }
    if (z.Ballon && z.Ballon->Parent() != &z.GetNode()) {
      speed2 += ac2 * dt;
      z.Ballon->Translate(speed2);
    }
  }

  void TriggerGround() {
    FloaterZombie& z = *target;
    if (z._animation) z._animation->SetAnimation(0, z.DownEndName, false);
    // startMove stays set, so zeroing both is what stops the body; with ac left, it would start
    // sinking again.
    speed = ac = Vec3(0);
    if (ParticlesManager* effects = ParticlesManager::Instance())
      effects->CreateParticleAtPosOffset(ParticlesManager::BloodHeadshot, z.Position(), &z.GetNode(), 4,
                                         false, -0.0001f, false);
    if (z.collider) Destroy(z.collider.Get());
    // OnContactEnter tests this reference, so clearing it keeps a second ground contact from
    // replaying the landing.
    z.collider = nullptr;
  }

  FloaterZombie* target;
  Vec3 speed{0, 0, 0};
  Vec3 ac{0, 0, 0};
  Vec3 speed2{0, 0, 0};
  Vec3 ac2{0, 0, 0};
  bool startMove = false;
};

/// Never entered: the curve planning never asks for it.
class FloaterZombie::IdleState final : public FSMState {
 public:
  explicit IdleState(FloaterZombie* owner) : target(owner) { stateID = StateID::Z_Idle; }
  void DoBeforeEntering() override {
    if (target->_animation) target->_animation->SetAnimation(0, target->IdleName, false);
  }
  void DoUpdate() override {}

  FloaterZombie* target;
};

// The zombie.

void FloaterZombie::Describe(Schema<FloaterZombie>& schema) {
  schema.Inherit<EnemyBase>();
  schema.Field("Bullet", &FloaterZombie::Bullet);
  schema.Field("ShootPoint", &FloaterZombie::ShootPoint);
  schema.Field("Ballon", &FloaterZombie::Ballon);
  schema.Field("Balloon", &FloaterZombie::Balloon);
  schema.Field("Rope", &FloaterZombie::Rope);
  // The animation names are the skeleton's vocabulary; a kind's template may name other clips.
  schema.Field("HeadDeathName", &FloaterZombie::HeadDeathName);
  schema.Field("NormalDeathName", &FloaterZombie::NormalDeathName);
  schema.Field("DownStartName", &FloaterZombie::DownStartName);
  schema.Field("DownName", &FloaterZombie::DownName);
  schema.Field("DownEndName", &FloaterZombie::DownEndName);
  schema.Field("LeaveWithoutHead", &FloaterZombie::LeaveWithoutHead);
  schema.Field("LeaveWithHead", &FloaterZombie::LeaveWithHead);
  schema.Field("IdleName", &FloaterZombie::IdleName);
  schema.Field("MoveName", &FloaterZombie::MoveName);
  schema.Field("AttName", &FloaterZombie::AttName);
  schema.Field("AttackEventName", &FloaterZombie::AttackEventName);
}

// Defaulted here, below the state classes, because the owning pointers need the complete types to
// delete them.
FloaterZombie::FloaterZombie() = default;
FloaterZombie::~FloaterZombie() = default;

void FloaterZombie::Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
                         int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMove, typeSet, baseOrderCount);
  collider = GetNode().GetComponent<Collider>();
  // Off during flight. Only the falling death turns it on, to find the ground.
  if (collider) collider->SetEnabled(false);
  b_movePoints.clear();
  // Its own draw, without the assessment's speed factor.
  _speed = GetRandom(enemyData.MinSpeed, enemyData.MaxSpeed);
  if (RouteManager* routes = RouteManager::Instance())
    startPos = routes->GetPointByIndex(routeIndex, data.startIndex);
  RandomStartPos();
  _bodyHitRate = 1;
  _ArmHitRate = 0.8f;
  _LegHitRate = 0.8f;
  // Wider than the _attRange of 4 at which an attack starts, so the zombie does not flicker
  // between states: at distance 5 a floating one keeps floating and an attacking one keeps
  // attacking.
  MaxAttackRange = 6;
  _damage = 1.5f;
  _attRange = 4;
  patrolWidth = 5.633803f;
  patrolHeight = 2.8169014f;
  b_fF = 0.02f;
  std::vector<Collider*> colliders;
  // Starts from the children, so the node's own collider, kept for the ground contact, is not
  // collected through this walk.
  for (Node* child : GetNode().Children()) child->GetComponentsInChildren(colliders, true);
  for (Collider* part : colliders) SetCollider(part);
}

void FloaterZombie::RandomStartPos() {
  const int side = GetRandom(3, 5);
  const float r1 = GetRandom(0.3f, 1.0f);
  const float r2 = GetRandom(0.0f, 0.5f);
  // Only the depth comes from the route's start point; the camera area supplies the rest of the
  // position.
  const float z = startPos ? startPos->Position().z : Position().z;
  const GameSceneManager* scene = GameSceneManager::Instance();
  const SpwanPoint* area = scene ? scene->CameraArea() : nullptr;
  // Without a camera area it starts where it is.
  if (!area) {
    b_thirdPoint = Position();
    return;
  }
  b_thirdPoint = EntryPoint(side, r1, r2, area->GetNode().Position(), area->GetLeftLimit(),
                            area->GetRightLimit(), area->GetUpLimit(), area->GetDownLimit(), z);
  GetNode().SetPosition(b_thirdPoint);
}

void FloaterZombie::InitFSM() {
  moveState = std::make_unique<MoveState>(this);
  attState = std::make_unique<AttState>(this);
  deathState = std::make_unique<DeathState>(this);
  idleState = std::make_unique<IdleState>(this);
  StartSkeletalStates(fsm, *moveState, *attState, *deathState, *idleState, false);
  // Registered after the states are built, since the callback reaches into attState and deathState
  // directly.
  if (_animation)
    completeListener_ =
        _animation->AddCompleteListener([this](const TrackEntry& entry) { OnAnimationCompleted(entry); });
}

void FloaterZombie::OnAnimationCompleted(const TrackEntry& entry) {
  const FSMState* current = fsm.CurrentState();
  if (!current) return;
  // The attack is told only about its own clip, while the dying state gets every completion and
  // sorts them itself.
  if (current->ID() == StateID::Z_Attack && entry.animation == AttName)
    attState->CheckTransitionToMove();
  else if (current->ID() == StateID::Z_Death)
    deathState->ChangeAnim(entry);
}

void FloaterZombie::Update() {
  if (readyToWork && fsm.CurrentState()) fsm.CurrentState()->DoUpdate();
}

void FloaterZombie::OnDestroy() {
  // The callback captures this zombie, so it must not stay on the skeleton. DoDestroy then lets an
  // attack in progress take its own listener off too.
  if (_animation && completeListener_) _animation->RemoveListener(completeListener_);
  completeListener_ = 0;
  if (fsm.CurrentState()) fsm.CurrentState()->DoDestroy();
}

void FloaterZombie::OnContactEnter(const Contact& contact) {
  const FSMState* current = fsm.CurrentState();
  if (!contact.otherCollider || contact.otherCollider->GetNode().Layer() != kGroundLayer) return;
  if (current && current->ID() == StateID::Z_Death && collider) deathState->TriggerGround();
}

// Any hit on the balloon or rope is fatal; the unnamed damage figure is not read. Other parts
// return false and change nothing.
bool FloaterZombie::SpecialCheck(EnemyPart part, float) {
  if (part != EnemyPart::BALLOON && part != EnemyPart::ROPE) return false;
  // No transition is made here: the running state sees the zero health in its DoUpdate, and
  // DeathState then reads _finalBehitPart to choose the fall, so both must be set together.
  _hp = 0;
  _isDeath = true;
  _finalBehitPart = part == EnemyPart::BALLOON ? EnemyHitType::Balloon : EnemyHitType::Rope;
  needMove = true;
  if (auto* bones = GetNode().GetComponent<BoneFollowerRoot>()) bones->ReleaseBones();
  return true;
}

// The caller must set b_firstPoint beforehand. From (9, 0) to (0, 6) the control point is (3, 6).
void FloaterZombie::PlanCurve(Vec3 end, float density) {
  b_thirdPoint = end;
  // The control point lies at the end's height, a third of the horizontal way back.
  b_secondPoint = b_thirdPoint + Vec3((b_firstPoint.x - b_thirdPoint.x) / 3, 0, 0);
  if (_animation) _animation->SetFlipX(b_firstPoint.x - b_thirdPoint.x >= 0);
  // Uses the straight distance, not the curve's length: 10 units at speed 0.5 give 150 for a move
  // and 250 for a swing.
  SampleFlight(glm::distance(b_thirdPoint, b_firstPoint) * density * _speed, 0);
}

Vec3 FloaterZombie::HeadOf(const SurvivorBase& survivor) const {
  return survivor._headPoint ? survivor._headPoint->Position() : survivor.GetNode().Position();
}

// A delta time of zero counts as a pause too, because per-update steps such as the dying body's
// Translate would otherwise carry on while time stands still.
bool FloaterZombie::Paused() {
  const GameUIManager* hud = GameUIManager::Instance();
  return (hud && hud->isPause) || Time::DeltaTime() <= 0;
}

}  // namespace holdout
