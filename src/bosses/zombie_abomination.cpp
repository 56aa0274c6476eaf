/*
 * Runs a titan that throws stones from afar while calm and slams at close range once low health
 * enrages him. Each frame Step counts down the stroke timer and checks rage, hits and footing,
 * while the current state calls the target and attack hooks. FindTarget picks a marker,
 * ReachTarget asks for the attack state, AttackFrame starts the stroke when the timer has run out,
 * and Attack lands it and draws the timer anew. The flag _isRaging decides target, reach, stroke
 * and sound throughout, so these change together.
 */
#include "bosses/zombie_abomination.h"

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "bosses/throwen_obj.h"
#include "framework/audio_name.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/tools.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "resources/template.h"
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
constexpr float kMeleeReach = 4;
constexpr float kMeleeStrikeReach = 5;
constexpr float kBossFarReach = 22;
constexpr float kFarReach = 29;
constexpr float kRagingSpeedFactor = 2.5f;
constexpr float kFootstepShake = 1.5f;
constexpr float kThrowSpread = 0.05f;
/// The share of his health below which he rages: a boss holds out a little longer.
constexpr float kBossRageShare = 0.25f;
constexpr float kRageShare = 0.3f;
/// One torn limb by draw, as the blasts pick them.
constexpr RemovableBodyPart kLimbByDraw[] = {RemovableBodyPart::FrontArm, RemovableBodyPart::FrontLeg,
                                             RemovableBodyPart::BackArm, RemovableBodyPart::BackLeg};

Vec2 Flat(const Vec3& v) { return {v.x, v.y}; }

}  // namespace

void ZombieAbomination::Describe(Schema<ZombieAbomination>& schema) {
  schema.Inherit<ZombieWalker>();
  schema.Field("ThrowObj", &ZombieAbomination::ThrowObj);
  schema.Field("ThrowPos", &ZombieAbomination::ThrowPos);
}

void ZombieAbominationListener::Describe(Schema<ZombieAbominationListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
  schema.Event("PlayKickWeaponAttackSound", &ZombieAbominationListener::KickSound)
      .Event("PlayFootstepSound", &ZombieAbominationListener::Footstep);
}

void ZombieAbominationListener::KickSound() {
  if (AnimatorEnemy* titan = GetOwner()) titan->PlayWeaponAttackSound();
}

void ZombieAbominationListener::Footstep() {
  // The cast gives null for an owner of another kind, or for none, and the step then goes unheard.
  if (auto* titan = dynamic_cast<ZombieAbomination*>(GetOwner())) titan->PlayFootstepSound();
}

void ZombieAbomination::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                             int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  _isKickBack = false;
  _isRaging = false;
  AddListener<ZombieAbominationListener>();
  if (holdout::Ragdoll* loose = Loose()) {
    loose->SetLayer(_baseOrderCount, &GetNode(), "");
    if (_carringTombstone) loose->SetMaskable();
  }
  // Has to come before the lines below, which read startPos without a check.
  FindStart();
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  // Raging, he picks a target within 4 but keeps it out to 5, so one on the edge does not send him
  // back and forth between walking and striking.
  _attRange = kMeleeReach;
  MaxAttackRange = kMeleeStrikeReach;
  DrawReachAndTimer();
  LinkHitColliders();
  if (!_isCarring && _controller) _controller->SetPostion(startPos->Position());
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::AbominationSpawn1), startPos->Position(), false, false);
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale({-startScaleX, scale.y, scale.z});
  if (animator) animator->SetFloat("kickBackwards", kKickBackwards);
  Turn();
  InitFSM();
  SetHPBarlayer();
}

// A boss throws from 22 to 22.22 away, the SP titan from 24 to 26 and the rest from 29. The
// interval must be set before the timer is drawn from it.
void ZombieAbomination::DrawReachAndTimer() {
  if (_isBoss)
    farAttackRange = kBossFarReach * GetRandom(1.0f, 1.01f);
  else if (_type == EnemyType::TITAN_ZOMBIE_LEVEL2_SP)
    farAttackRange = GetRandom(24.0f, 26.0f);
  else
    farAttackRange = kFarReach;
  _attackNextInvoke = AttackInterval();
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
}

float ZombieAbomination::AttackInterval() const {
  switch (_type) {
    case EnemyType::TITAN_ZOMBIE_LEVEL2:
      return 1.75f;
    case EnemyType::RAGING_TITAN_ZOMBIE_LEVEL2:
      return 1.25f;
    // The SP titan ends up here too: he has a throwing reach of his own but the common interval of
    // 2.5 seconds.
    default:
      return 2.5f;
  }
}

// The frame.

void ZombieAbomination::Step() {
  BaseUpdate();
  fsm.CurrentState()->DoUpdate();
  // A speed band hastens or slows his strokes as it does his walk.
  _attackInvokeTimer -= Time::DeltaTime() * _bandsSpeedRate;
  // Free() is asked again before each of the three footing checks, because the steps between them
  // can change his state.
  if (Free()) CheckLand();
  CheckRage();
  if (Free()) CheckFall();
  HitCheck();
  if (Free()) CheckJump();
}

void ZombieAbomination::CheckRage() {
  // Rage comes once and does not end. With 1000 health a boss turns at 250 and the others at 300.
  if (_isRaging || _hp > _maxHP * (_isBoss ? kBossRageShare : kRageShare)) return;
  _attackNextInvoke /= _attackNextInvoke;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::AbominationDamageTaken, -1), startPos->Position(),
                false, false);
  _speed *= kRagingSpeedFactor;
  // The move state keeps its own copy of the speed and would go on at the calm pace without this.
  if (moveState) moveState->speed = _speed;
  _isRaging = true;
  if (GetBool(PatrolName)) SetBool(PatrolName, false);
  // A target 20 away suits a throw but not a slam, whose reach is 5, so he breaks off and walks;
  // one within 5 he keeps.
  if (InState(StateID::Z_Attack)) LoseTargetOutOfReach(MaxAttackRange);
}

void ZombieAbomination::HitCheck() {
  // The flag is used up here, so several hits before this step set off one reaction.
  if (!_needBeHit) return;
  SetBool(HitName, true);
  _needBeHit = false;
}

void ZombieAbomination::CheckLand() {
  // Airborne state and ground contact are read before the walker's own landing step runs, so the
  // sound goes by the state he lands in.
  if (isFlying && GetBool(AirbornName) && _controller && _controller->OnGround(false))
    PlaySound(AudioName::GetAudioByIndex(AudioName::AbominationLand, -1));
  ZombieWalker::CheckLand();
}

// Targets and strokes.

RoutePointBase* ZombieAbomination::FindTarget(Vec3 foot) const {
  RoutePointManager* markers = RoutePointManager::Instance();
  if (!markers) return nullptr;
  // Calm, he only throws at markers that a survivor holds; raging, he slams whatever is in front of him.
  return _isRaging ? markers->GetPointByDistance(RoutePointType::EnemyAttackPoint, _attRange, foot)
                   : markers->GetSurvivorPointByDistance(farAttackRange, foot);
}

bool ZombieAbomination::ReachTarget() {
  Request(Transition::Z_NeedAttack);
  StopGait();
  return true;
}

void ZombieAbomination::EnterAttack() {
  SetBool(StrokeName(), true);
  SetAnimatorSpeed(RateNow());
}

void ZombieAbomination::AttackFrame() {
  // The timer stays at or below zero until Attack draws a new one, so the stroke is asked for
  // again on each frame of the attack state up to that point.
  if (_attackInvokeTimer <= 0) EnterAttack();
}

void ZombieAbomination::LeaveAttack() {
  // Both strokes are cleared because rage may have set in since the stroke began, and the one to
  // clear need not be the current one.
  SetBool(AttackName, false);
  SetBool(FarAttackName, false);
}

// True means the target is given up and a move has been requested. Having no target counts as out
// of reach, so after false _hitTargetAgent is known to be set. Distance is measured in the plane,
// and a target exactly at `reach` is kept.
bool ZombieAbomination::LoseTargetOutOfReach(float reach) {
  if (_hitTargetAgent && glm::distance(Flat(Foot()), Flat(_hitTargetAgent->GetNode().Position())) <= reach)
    return false;
  Request(Transition::Z_NeedMove);
  return true;
}

void ZombieAbomination::Attack() {
  if (!InState(StateID::Z_Attack)) return;
  // The target may have moved or gone since the stroke began. Leaving here keeps the lines below
  // from using a null target, and the timer is then not redrawn.
  if (LoseTargetOutOfReach(_isRaging ? MaxAttackRange : farAttackMaxRange)) return;
  if (_isRaging)
    _hitTargetAgent->GetHit(_damage);
  else
    ThrowStone();
  SetBool(StrokeName(), false);
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
}

// Returns null without a template to throw. Without a ThrowPos the stone starts from the titan's
// own place and rotation.
Node* ZombieAbomination::LaunchThrowObj() const {
  if (!ThrowObj) return nullptr;
  const Node* from = ThrowPos ? ThrowPos.Get() : &GetNode();
  return ThrowObj->Instantiate(from->Position(), from->Rotation());
}

// Needs a target: Attack makes sure of one before it comes here through ThrowStone.
Vec3 ZombieAbomination::TargetCarPoint() const {
  const Node* car = _hitTargetAgent->CarPoint ? _hitTargetAgent->CarPoint.Get() : &_hitTargetAgent->GetNode();
  return car->Position();
}

void ZombieAbomination::ThrowStone() {
  Node* stone = LaunchThrowObj();
  auto* flight = stone ? stone->GetComponent<ThrowenObj>() : nullptr;
  if (!flight) return;
  const Vec3 start = stone->Position();
  const Vec3 c = TargetCarPoint();
  // The aim errs along the line of the throw, short or long but not sideways: from x = 0 at a
  // target at 20 the end falls between 19 and 21. Init is virtual, so the thrown kind sets its
  // type and registers itself.
  flight->Init(start, c + (c - start) * GetRandom(-kThrowSpread, kThrowSpread), _damage);
}

// Sounds.

void ZombieAbomination::PlayWeaponAttackSound() {
  PlaySound(_isRaging ? AudioName::GetAudioByIndex(AudioName::AbominationAttackSlam, -1)
                      : std::string(AudioName::AbominationThrowRock));
}

void ZombieAbomination::PlayFootstepSound() {
  // The ground shakes the view sideways and up but never turns it: a turned camera shows the layered
  // scenery edge-on, and a footfall comes every second.
  if (VibrationDemo* shake = VibrationDemo::Instance())
    shake->ShakeOneTime(Vec3(shake->xVibe, shake->yVibe, 0) * kFootstepShake, 0, 0, 0, shake->speed,
                        shake->diminish, shake->numberOfShakes, false, false);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::TitanFootStep), Foot(), false, false);
}

// Death.

void ZombieAbomination::DeathReaction(float& delay) {
  PlaySound(AudioName::AbominationDeath1);
  switch (_finalBehitPart) {
    case EnemyHitType::BOOMRIGHT:
    case EnemyHitType::BOOMLEFT: {
      const bool right = _finalBehitPart == EnemyHitType::BOOMRIGHT;
      for (int drawn : Tools::RandomNum(1, 3))
        RemovePart(kLimbByDraw[static_cast<size_t>(drawn)], _boomPoint, boomPower * 0.5f);
      SetTrigger(right ? DieKickBackName : DieKickforwardName);
      if (_controller) _controller->BombPower(_boomPoint, boomPower, right);
      return;
    }
    case EnemyHitType::BURNING:
      deathState->StartBurning();
      // The delay belongs to the caller; adding to it gives the fire its full time before what
      // follows the death.
      delay += _burningTime;
      return;
    case EnemyHitType::HEADSHOOT:
      SetTrigger(HeadShootName);
      if (_controller) _controller->HeadShotPower(Random::Range(0.3f, 0.35f));
      // The head is taken off with no force of its own, and its collider is switched off so that
      // nothing can hit where it was.
      if (holdout::Ragdoll* loose = Loose()) loose->RemovePart(RemovableBodyPart::Head, {0, 0}, 0, false);
      if (HeadCollider) HeadCollider->SetEnabled(false);
      return;
    default:
      SetTrigger(NormalDieName);
      return;
  }
}

void ZombieAbomination::MoveFrame() {
  Walk(_speed, Wall::Jump, true);
  // The transition is judged from where this frame's walk has brought him, and prevPoint is stored
  // last so that the next frame can compare against it.
  moveState->CheckTransition();
  prevPoint = Position();
}

void ZombieAbomination::ReportDeath() {
  // A boss's death is told by his kill-all, 3 s on. A replay's death line was written at that report
  // already, so played back it is told at once: else the recorded win would end the level first.
  const GlobalManager* global = GlobalManager::GetInstance();
  if (!_isBoss || (global && global->IsReplay)) ZombieWalker::ReportDeath();
}

void ZombieAbomination::OnDeath() {
  ZombieWalker::OnDeath();
  // For a boss the walker's own death handling runs to its end before SelfDeath is called.
  if (_isBoss) SelfDeath();
}

}  // namespace holdout
