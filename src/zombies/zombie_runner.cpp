/*
 * Adds kind-specific behaviour to the walker through its virtual hooks: raging, shielding,
 * splitting, throwing clubs and exploding. Init settles the kind first, because the flags it sets
 * choose the reach and whether barricades may be jumped. Each frame Step counts down a split
 * before the walker's own work, and KindStep checks for rage. Clip events lead through Attack to
 * Strike, which throws clubs or falls back to the walker's blow. The raised shield works by
 * switching the body colliders off and saving their state until ShieldDeath restores it.
 */
#include "zombies/zombie_runner.h"

#include <array>

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "bosses/throwen_arm_club.h"
#include "data/all_level_data.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/ghost_sprite.h"
#include "framework/my_audio_manager.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "physics/collider.h"
#include "resources/template.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/simple_obs.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"

namespace holdout {

namespace {

constexpr float kKickBackwards = 0.5f;
constexpr float kAttackInterval = 1.5f;
constexpr float kRageSpeedFactor = 3;
constexpr float kDerivativeSpeedFactor = 1.5f;
constexpr float kGhostDensity = 0.15f;
// The leap over a barricade, by the body's jump force: long and low.
constexpr Vec2 kBarricadeJump{3, 1.2f};

/// Reach by kind: the dog lunges from farther, the club throwers from afar.
struct Reach {
  // The attack range is drawn between min and max, so zombies of one kind stop at different
  // distances. The larger strike value becomes MaxAttackRange and still lets a blow land if the
  // target is a little farther off.
  float min, max, strike;
};
constexpr Reach kDogReach{2.8f, 3, 3.5f};
constexpr Reach kRunnerReach{2.2f, 2.5f, 2.8f};
constexpr Reach kFarReach{14, 15, 33};
constexpr Reach kWaitressFarReach{16.8f, 18, 33};

/// Where the two split-offs land, and the trail that leads to each, on the camera's side.
struct SplitOff {
  // The x values are distances towards the camera and are multiplied by 1 or -1 in
  // ProductDerivatives. The y values are used as they stand.
  Vec3 trail, spawn;
};
constexpr std::array<SplitOff, 2> kSplitOffs = {{{{6.5f, 2.5f, 0}, {4.5f, 2.5f, 0}},  //
                                                 {{1.5f, 4.5f, 0}, {1.5f, 4.5f, 0}}}};

/// The waitress throws a fan of two or three clubs; everyone else throws one straight.
constexpr std::array<Vec3, 1> kOneClub = {Vec3(0)};
constexpr std::array<Vec3, 3> kThreeClubs = {Vec3(5, -5, 0), Vec3(0), Vec3(-5, 5, 0)};
constexpr std::array<Vec3, 2> kTwoClubs = {Vec3(-3.3f, 3.3f, 0), Vec3(3.3f, -3.3f, 0)};

// These kinds rage below half health; the others that can rage do so after losing any health.
bool RagesAtHalf(EnemyType type) {
  return type == EnemyType::ZOMBIE_NAZI_RAGER || type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2;
}

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

/// The limbs a blast tears off, by the number drawn.
constexpr RemovableBodyPart kBlastLimbs[] = {RemovableBodyPart::FrontArm, RemovableBodyPart::FrontLeg,
                                             RemovableBodyPart::BackArm, RemovableBodyPart::BackLeg};

}  // namespace

void ZombieRunner::Describe(Schema<ZombieRunner>& schema) {
  schema.Inherit<ZombieWalker>();
  schema.Field("canRage", &ZombieRunner::canRage);
  schema.Field("canJumpOverSimpleObs", &ZombieRunner::canJumpOverSimpleObs);
  schema.Field("canFarAttackMode", &ZombieRunner::canFarAttackMode);
  schema.Field("ThrowenObj", &ZombieRunner::ThrowenObj);
  schema.Field("FarAttPart", &ZombieRunner::FarAttPart);
  schema.Field("Boomer", &ZombieRunner::Boomer);
  schema.Field("BombPoint", &ZombieRunner::BombPoint);
}

void ZombieRunnerListener::Describe(Schema<ZombieRunnerListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
}

void ZombieRunner::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                        int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  ignoreAttackPoint = nullptr;
  _isKickBack = false;
  // A kind that cannot rage is marked as raging already, which makes CheckRage return at once.
  _isRaging = !canRage;
  AddListener<ZombieRunnerListener>();
  _speedRate = 1;
  // Must come before the reach is chosen and the jump flag cleared, since it may turn on
  // canFarAttackMode.
  SetUpKind();
  if (holdout::Ragdoll* loose = Loose()) {
    loose->SetLayer(_baseOrderCount, &GetNode(), "");
    if (_carringTombstone) loose->SetMaskable();
  }
  FindStart();

  const bool heavy = _type == EnemyType::ZOMBIE_MAN_TRISHCAN;
  _bodyHitRate = heavy ? 1.5f : 1;
  _ArmHitRate = _LegHitRate = heavy ? 1.2f : 1;
  const bool dog = data.type == static_cast<int>(EnemyType::DOG_ZOMBIE);
  const Reach reach = !canFarAttackMode                                ? (dog ? kDogReach : kRunnerReach)
                      : _type == EnemyType::ZOMBIE_WOMAN_WAITRESS_BOSS ? kWaitressFarReach
                                                                       : kFarReach;
  // A plain runner draws between 2.2 and 2.5 and strikes up to 2.8; a waitress boss draws between
  // 16.8 and 18 and strikes up to 33.
  _attRange = GetRandom(reach.min, reach.max);
  MaxAttackRange = reach.strike;
  // A thrower stops far from its marker, so leaping over barricades is turned off for it, whatever
  // the template says.
  if (canFarAttackMode) canJumpOverSimpleObs = false;
  LinkHitColliders();

  _attackNextInvoke = kAttackInterval;
  _attackInvokeTimer = DrawAttackTimer(kAttackInterval);
  PlaceAndFace(!_isMan);
  if (animator) animator->SetFloat(KickBackwardsName, kKickBackwards);
  Turn();
  InitFSM();
  SetHPBarlayer();
  if (_type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) HideShield();
}

void ZombieRunner::SetUpKind() {
  switch (_type) {
    case EnemyType::ZOMBIE_WOMAN_RUNNER_LEVEL2:
      // Mode is switched on here but not off: a draw of 0.5 or less leaves whatever the template
      // set.
      if (GetRandom(0.0f, 1.0f) > 0.5f) canFarAttackMode = true;
      break;
    case EnemyType::STAND_ONLY_NROMAL_ZOMBIE:
      needMove = false;
      break;
    case EnemyType::BLUEMAN_DIVIDE:
      canDivide = true;
      ghost = GetComponent<GhostSprite>();
      // Seconds until the split, drawn per zombie so that a group does not divide on the same
      // frame.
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

// Turns a freshly made zombie into a split-off. ProductDerivatives calls it after creation, so it
// overrides what SetUpKind chose: clearing canDivide stops the split-offs from splitting again,
// and their speed becomes 1.5 times as high.
void ZombieRunner::SetDerivatives(float hp) {
  if (_type != EnemyType::BLUEMAN_DIVIDE) return;
  _hp = hp;
  canDivide = false;
  IsDe = true;
  _speed *= kDerivativeSpeedFactor;
}

// The frame.

void ZombieRunner::Step() {
  if (!_isDeath && canDivide) Divide();
  ZombieWalker::Step();
}

void ZombieRunner::KindStep() {
  if (canRage) CheckRage();
}

void ZombieRunner::StepAlways() {
  // Keeps the shield and its bar hidden once the zombie is dead, even if it died while they were
  // showing.
  if (_isDeath && _type == EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) HideShield();
}

void ZombieRunner::ChangeToMoveState() {
  if (canFarAttackMode && InState(StateID::Z_Attack)) Request(Transition::Z_NeedMove);
}

// Targets, strikes and death.

RoutePointBase* ZombieRunner::FindTarget(Vec3 foot) const {
  if (!canFarAttackMode) return ZombieWalker::FindTarget(foot);
  // A thrower, like a shooter, comes into view before it throws.
  if (!InView()) return nullptr;
  RoutePointManager* markers = RoutePointManager::Instance();
  // Searches by the drawn attack range, not the strike range, so the thrower picks its marker at
  // the distance where it means to stop.
  return markers ? markers->GetPointByDistance(RoutePointType::EnemyAttackPoint, _attRange, foot) : nullptr;
}

bool ZombieRunner::PassOver(EnemyAttackPoint& marker) {
  // A marker with a survivor behind it is left to be struck, even when it also belongs to a
  // barricade. Returning false hands the marker back to the normal attack.
  if (!canJumpOverSimpleObs || marker.SurvivorOwner) return false;
  const auto* barricade = dynamic_cast<const SimpleObs*>(marker.PropOwner.Get());
  if (!barricade || !barricade->CanJumpOver) return false;
  // The barricade being crossed is still in reach for some frames. Remembering its marker lets
  // those frames pass it without starting another leap.
  if (&marker == ignoreAttackPoint.Get()) return true;
  _needJump = false;
  TakeOff(true);
  if (_controller) _controller->Jump(kBarricadeJump);
  RoutePointManager* markers = RoutePointManager::Instance();
  ignoreAttackPoint = dynamic_cast<EnemyAttackPoint*>(
      markers ? markers->GetPointByDistance(RoutePointType::EnemyAttackPoint, _attRange, Foot()) : nullptr);
  return true;
}

bool ZombieRunner::ReachTarget() {
  if (_type != EnemyType::ZOMBIE_RUNNER_BOMBER) return ZombieWalker::ReachTarget();
  // Needs a target already set. The marker takes direct damage before the blast, and true is
  // returned since the bomber's attack is over.
  _hitTargetAgent->GetHit(_damage);
  BombActive();
  return true;
}

void ZombieRunner::Strike() {
  if (!canFarAttackMode || !_hitTargetAgent) return ZombieWalker::Strike();
  // Depth is left out of the distance, so two points that differ only in z count as touching.
  // Beyond MaxAttackRange the swing plays but no club leaves.
  if (glm::distance(Flat(Foot()), Flat(_hitTargetAgent->GetNode().Position())) <= MaxAttackRange)
    ThrowClubs();
}

// Picks the death animation and forces from the last hit. The caller's delay is passed by
// reference, so burning can lengthen the time by _burningTime instead of replacing it.
void ZombieRunner::DeathReaction(float& delay) {
  switch (_finalBehitPart) {
    case EnemyHitType::HEADSHOOT:
      SetTrigger(HeadShootName);
      if (_controller) _controller->HeadShotPower(Random::Range(0.3f, 0.4f));
      return;
    case EnemyHitType::BOOMRIGHT:
    case EnemyHitType::BOOMLEFT:
      SetTrigger(_finalBehitPart == EnemyHitType::BOOMRIGHT ? DieKickBackName : DieKickforwardName);
      // The push and the torn limbs use the same blast point and power, so the body and its parts
      // react to one source.
      if (_controller) _controller->BombPower(_boomPoint, boomPower, false);
      RemoveAll(_boomPoint, boomPower, kBlastLimbs);
      return;
    case EnemyHitType::BURNING:
      deathState->StartBurning();
      delay += _burningTime;
      return;
    default:
      SetTrigger(NormalDieName);
      PlayDeathSound();
      return;
  }
}

// Clip events.

void ZombieRunner::Attack() {
  if (!InState(StateID::Z_Attack)) return;
  // Hides the club in the hand as the thrown copies appear. AttackEnd shows it again, as does the
  // attack sound event, which covers a swing that was cut short before its end.
  if (canFarAttackMode && FarAttPart) FarAttPart->SetActive(false);
  Strike();
}

void ZombieRunner::AttackEnd() {
  if (InState(StateID::Z_Attack) && canFarAttackMode && FarAttPart) FarAttPart->SetActive(true);
}

void ZombieRunner::PlayWeaponAttackSound() {
  if (canFarAttackMode && FarAttPart) FarAttPart->SetActive(true);
  // About half of the swings are silent. For men the rest split evenly between sounds 1 and 4,
  // roughly a quarter of all swings each.
  if (Random::Range(0.0f, 1.0f) <= 0.5f) return;
  if (_isMan)
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieAttack, Random::Range(0.0f, 1.0f) > 0.5f ? 1 : 4));
  else
    PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieWomanAttack, -1));
}

// Limbs.

void ZombieRunner::ArmGetHit(float damage, bool isLeft) {
  float& armHP = isLeft ? _leftArmHP : _rightArmHP;
  armHP -= damage;
  // Left means the back arm and right the front arm, for both the collider and the part removed.
  // Keep the two mappings in step.
  const Ref<Collider>& arm = isLeft ? BackArmCollider : FrontArmCollider;
  // An arm with 10 health hit for 12 drops to -2 and comes off. A disabled collider marks an arm
  // that is gone or shielded, so it is not removed here; the damage still goes on to the base
  // class.
  if (armHP <= 0 && arm && arm->Enabled())
    RemovePart(isLeft ? RemovableBodyPart::BackArm : RemovableBodyPart::FrontArm,
               Flat(arm->GetNode().Position()), 0);
  EnemyBase::ArmGetHit(damage, isLeft);
}

// Rage, shield, split and clubs.

void ZombieRunner::CheckRage() {
  if (_isRaging) return;
  // With a maximum of 200, a kind that rages at half starts below 100 and the others below 200.
  // Health exactly at the limit does not start it.
  if (_hp >= _maxHP * (RagesAtHalf(_type) ? 0.5f : 1.0f)) return;
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(AudioName::GetAudioByIndex(AudioName::AbominationDamageTaken, -1), startPos->Position(),
                false, false);
  _speed *= kRageSpeedFactor;
  _animatorSpeed = 1;
  // Set on the first pass, so the threefold speed is applied once and not multiplied again each
  // frame.
  _isRaging = true;
  if (GetBool(PatrolName)) SetBool(PatrolName, false);
  if (_type != EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) return;
  if (ShieldHPSlider && ShieldHPSlider->Parent()) ShieldHPSlider->Parent()->SetActive(true);
  if (Shied) Shied->SetActive(true);
  if (!HeadCollider) return;
  // Despite their names, the HasDeath flags hold whether each collider was enabled before the
  // shield went up. Disabling the colliders then keeps hits off the body until ShieldDeath.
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
  // Runs its effects once. A second call could put back saved collider states over changes made
  // since the shield broke.
  if (_shieldHasDeath) return;
  _shieldHasDeath = true;
  if (_type != EnemyType::CRAZY_MAN_ZOMBIE_LEVEL2) return;
  HideShield();
  if (!HeadCollider) return;
  // Restores the saved state instead of enabling everything, so a limb lost before the rage keeps
  // its collider off.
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
  // The frame that brings the timer to zero or below still returns; the split happens on the next
  // call. Clearing canDivide there makes it happen once, and the original zombie lives on.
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
  // Split-offs land on the camera's side. For a zombie at x 10 with the camera at x 0 the side is
  // -1, giving spawns at x 5.5 and 8.5. With no camera the left side is used.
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
    // Each split-off gets the parent's full current health, not a share: a parent at 80 leaves two
    // more zombies with 80 each. A failed spawn is skipped without stopping the other.
    child->SetDerivatives(_hp);
    Derivatives.emplace_back(child);
  }
}

void ZombieRunner::ThrowClubs() {
  if (!ThrowenObj || !FarAttPart || !_hitTargetAgent) return;
  // Makes one club at the hand and aims it at the marker's weight point, or at its node if it has
  // none. A spread of 0.05 over a throw of 10 units moves the end half a unit past the target, and
  // lift raises it by 0.3 to 0.5.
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
    for (const Vec3& offset : kOneClub) throwOne(offset);
  } else if (Random::Range(1, 3) == 1) {
    for (const Vec3& offset : kThreeClubs) throwOne(offset);
  } else {
    for (const Vec3& offset : kTwoClubs) throwOne(offset);
  }
}

void ZombieRunner::BombActive() {
  // Health and the death flag are set before the blast, so code reached from Explode already finds
  // this zombie dead. The colliders go off afterwards, and the request then starts the normal
  // death state.
  _hp = 0;
  _isDeath = true;
  Explode(BombPoint ? BombPoint->Position() : Position());
  if (HeadCollider) SetHitColliders(false);
  if (Boomer) Boomer->SetActive(false);
  Request(Transition::Z_NeedDeath);
}

}  // namespace holdout
