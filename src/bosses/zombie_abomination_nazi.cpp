/*
 * Drives the missile titan from his walk in, through his stand at a marker, to his death or
 * departure. Step runs the leaving checks first, then the shared update and the current state. A
 * touched special marker makes TriggerCheck pick a target and begin the stand; there AttackFrame
 * chooses a stroke and starts its clip, Attack fires the missiles and AttackEnd sets the next
 * wait. isAttacking keeps AttackFrame from starting another stroke until AttackEnd clears it.
 * needBack is set once, by either leaving check, and from then on bars new targets and new strokes
 * from AttackFrame.
 */
#include "bosses/zombie_abomination_nazi.h"

#include "animation/animator.h"
#include "bosses/throwen_missile.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "physics/collider.h"
#include "resources/template.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {

constexpr float kFarReach = 220;
constexpr float kFarMaxReach = 300;
constexpr float kHalf = 0.5f;
// A multiple of _maxHP, not an amount of health: with _maxHP 100 the leaving titan is given 1000.
constexpr float kStepOneSpareHP = 10;
constexpr float kTimeUpLeave = 5;
constexpr float kStepOneLeave = 3;
constexpr int kClusterSize = 5;
constexpr float kLaunchVolume = 0.8f;
constexpr float kLaunchPitch = 1.2f;

// What sets a kind apart: the base wait between strokes, whether Init starts the LimitTime
// countdown, and whether he begins at half of _maxHP.
struct KindRule {
  EnemyType type;
  float interval;
  bool limited;
  bool halfHealth;
};
constexpr KindRule kKindRules[] = {
    {EnemyType::NAZI_TITAN_ZOMBIE_TIMELIMIT, 0.55f, true, false},
    {EnemyType::NAZI_TITAN_ZOMBIE_TIMELIMIT_LEVEL2, 0.3f, true, false},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP1_LEVEL2, 0.4f, false, false},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2, 0.9f, false, true},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP2, 2.5f, false, true},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2_SP, 1.35f, false, false},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2_SP_TIMELIMIT, 1.35f, true, false},
};
constexpr float kPlainInterval = 2.5f;

// Gives null for a kind with no row, such as NAZI_TITAN_ZOMBIE_STEP1; the callers then use
// kPlainInterval and apply neither time limit nor halved health.
const KindRule* RuleOf(EnemyType type) {
  for (const KindRule& rule : kKindRules)
    if (rule.type == type) return &rule;
  return nullptr;
}

}  // namespace

void ZombieAbominationNazi::Describe(Schema<ZombieAbominationNazi>& schema) {
  schema.Inherit<ZombieAbomination>();
}

bool ZombieAbominationNazi::StepOne() const {
  return _type == EnemyType::NAZI_TITAN_ZOMBIE_STEP1 || _type == EnemyType::NAZI_TITAN_ZOMBIE_STEP1_LEVEL2;
}

bool ZombieAbominationNazi::UsesSkills() const {
  switch (_type) {
    case EnemyType::NAZI_TITAN_ZOMBIE_STEP2:
    case EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2:
    case EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2_SP:
    case EnemyType::NAZI_TITAN_ZOMBIE_STEP2_LEVEL2_SP_TIMELIMIT:
      return true;
    default:
      return false;
  }
}

float ZombieAbominationNazi::AttackInterval() const {
  const KindRule* rule = RuleOf(_type);
  return rule ? rule->interval : kPlainInterval;
}

void ZombieAbominationNazi::DrawReachAndTimer() {
  // His first wait is drawn before his reach.
  _attackNextInvoke = AttackInterval();
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
  // Between 220 and 222.2; TranlateToAtt looks for a strike marker within this distance.
  farAttackRange = kFarReach * GetRandom(1.0f, 1.01f);
}

void ZombieAbominationNazi::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow,
                                 int typeSet, int baseOrderCount) {
  // Comes first because the kind's rules below need _maxHP as the shared set-up leaves it.
  ZombieAbomination::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  farAttackMaxRange = kFarMaxReach;
  specialPointList.clear();
  if (RoutePointManager* markers = RoutePointManager::Instance())
    for (RoutePointBase* point : markers->GetAllPoint(RoutePointType::SpecialPoint))
      specialPointList.emplace_back(point);
  currSpecialPointIndex = 0;
  if (const KindRule* rule = RuleOf(_type)) {
    if (rule->halfHealth) _hp = _maxHP * kHalf;
    if (rule->limited) {
      needLimit = true;
      limitTimer = 0;
      totalLimit = data.LimitTime;
    }
  }
}

void ZombieAbominationNazi::TurnAround() {
  Turn();
  const bool left = _controller && _controller->IsLeft();
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale({left ? 1 : -startScaleX, scale.y, scale.z});
}

void ZombieAbominationNazi::ResumeGait() {
  // The first step's titan runs off; otherwise he walks.
  const bool runsOff = needBack && _type == EnemyType::NAZI_TITAN_ZOMBIE_STEP1;
  SetBool(RunName, true);
  SetBool(PatrolName, !runsOff);
}

// Leaving.

void ZombieAbominationNazi::Step() {
  // A dead titan stays dead where he fell.
  if (!_isDeath) {
    // Run before the state's step, so that a titan who starts leaving in this frame has needBack
    // set and AttackFrame begins no further stroke.
    CheckLimit();
    CheckStepOne();
  }
  BaseUpdate();
  fsm.CurrentState()->DoUpdate();
  if (Free()) {
    CheckLand();
    CheckJump();
    CheckFall();
  }
  HitCheck();
}

void ZombieAbominationNazi::CheckLimit() {
  if (!needLimit) return;
  limitTimer += Time::DeltaTime();
  // Time counts from set-up, walking or standing: with LimitTime 15 he turns on the first frame
  // the sum reaches 15. needBack lets that happen once.
  if (totalLimit > limitTimer || needBack) return;
  TurnAround();
  needBack = true;
  Request(Transition::Z_NeedMove);
  StartRoutine(TimeLimitDestroySelf(kTimeUpLeave));
}

void ZombieAbominationNazi::CheckStepOne() {
  if (!StepOne() || _hp > _maxHP * kHalf || needBack) return;
  TurnAround();
  if (HPSlider && HPSlider->Parent()) HPSlider->Parent()->SetActive(false);
  _hp = _maxHP * kStepOneSpareHP;
  // Set before the walk is requested, because ResumeGait reads it to choose between running and
  // walking.
  needBack = true;
  // Off the registry first, so that his own kill-all spares him and he runs off.
  StartRoutine(TimeLimitDestroySelf(kStepOneLeave));
  SelfDeath();
  Request(Transition::Z_NeedMove);
}

// needBack keeps this to a single run. CheckStepOne relies on the registry call having been made
// by the time StartRoutine returns, so nothing that waits may be put before it. The node goes 5
// seconds after a spent limit, or 3 after the first step's retreat.
Routine ZombieAbominationNazi::TimeLimitDestroySelf(float time) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::AbominationSpawn1), startPos->Position(), false, false);
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeathByTimeLimit(this);
  co_await Seconds(time);
  Destroy(&GetNode());
}

void ZombieAbominationNazi::HitCheck() {
  // The timed titan cannot be worn down: only a killing blow in one frame counts.
  if (needLimit) _hp = _maxHP;
  ZombieAbomination::HitCheck();
}

void ZombieAbominationNazi::TriggerCheck(Collider& collision) {
  if (!collision.GetNode().GetComponent<SpecialPoint>()) return ZombieAbomination::TriggerCheck(collision);
  // A special marker touched in another state changes nothing, so a stand under way keeps its
  // target.
  if (InState(StateID::Z_Move)) TranlateToAtt();
}

// FindTarget yields null for him, so his target is picked here. With no strike marker in reach he
// logs it and stays in his walk, and the next special marker gives another try.
void ZombieAbominationNazi::TranlateToAtt() {
  if (needBack) return;
  RoutePointManager* markers = RoutePointManager::Instance();
  _hitTargetAgent = markers ? dynamic_cast<EnemyAttackPoint*>(markers->GetPointByDistance(
                                  RoutePointType::EnemyAttackPoint, farAttackRange, Foot()))
                            : nullptr;
  if (!_hitTargetAgent) return Qeth_Debug::LogError("bao cuo la!");
  ReachTarget();
}

void ZombieAbominationNazi::OnDeath() {
  // Past the titan's death, which ends the level only for a boss: this one always ends it.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  ZombieWalker::OnDeath();
  SelfDeath();
}

// The stand.

void ZombieAbominationNazi::ChooseStroke() {
  // Counting from EnterAttack, the strokes AttackFrame asks of a skill user run Normal, Skill1,
  // Normal, Skill2 and round again: the first raises normalAttackcCounter to 1, the second to 2,
  // which passes the test, and the parity of specialAttackCounter picks the skill. Other kinds
  // stay at Normal however high the counter climbs.
  attackType = NaziTitanAttackType::Normal;
  if (UsesSkills() && normalAttackcCounter >= 2) {
    normalAttackcCounter = 0;
    attackType = specialAttackCounter % 2 == 1 ? NaziTitanAttackType::Skill2 : NaziTitanAttackType::Skill1;
  }
  attackName = attackType == NaziTitanAttackType::Skill1   ? FarAttack2Name
               : attackType == NaziTitanAttackType::Skill2 ? FarAttack3Name
                                                           : FarAttackName;
  SetBool(attackName, true);
}

void ZombieAbominationNazi::EnterAttack() {
  normalAttackcCounter = specialAttackCounter = 0;
  thisTurnAttCount = 200 * Random::Range(2, 4);
  currAttCount = 0;
  isAttacking = false;
  // Both counters are 0, so the stand opens with a Normal clip at once, without waiting for the
  // timer or raising normalAttackcCounter.
  ChooseStroke();
}

void ZombieAbominationNazi::AttackFrame() {
  // The stroke timer runs only while he stands at his marker.
  if (_attackInvokeTimer > 0) {
    _attackInvokeTimer -= Time::DeltaTime();
    return;
  }
  if (needBack || isAttacking) return;
  isAttacking = true;
  ++normalAttackcCounter;
  ChooseStroke();
  if (attackType == NaziTitanAttackType::Normal) return;
  normalAttackcCounter = 0;
  ++specialAttackCounter;
}

// Clears all four bools, as the stand may end in the middle of whichever stroke was chosen.
void ZombieAbominationNazi::LeaveAttack() {
  for (const std::string* name : {&AttackName, &FarAttackName, &FarAttack2Name, &FarAttack3Name})
    SetBool(*name, false);
}

void ZombieAbominationNazi::Attack() {
  if (!InState(StateID::Z_Attack)) return;
  // The marker can be gone by the time the clip reaches its firing moment; he then goes back to
  // walking.
  if (!_hitTargetAgent) {
    Request(Transition::Z_NeedMove);
    return;
  }
  ++currAttCount;
  switch (attackType) {
    case NaziTitanAttackType::Normal:
      Fire(ThrowenMissileType::NormalSingle, currAttCount);
      break;
    case NaziTitanAttackType::Skill1:
      Fire(ThrowenMissileType::Dispersed, currAttCount);
      break;
    case NaziTitanAttackType::Skill2:
      // Five missiles at once with consecutive indices: on a stroke's first shot currAttCount is
      // 1, so they get 1 to 5.
      for (int i = 0; i < kClusterSize; ++i) Fire(ThrowenMissileType::Clustered, currAttCount + i);
      break;
  }
  SetBool(attackName, false);
}

void ZombieAbominationNazi::AttackEnd() {
  if (!InState(StateID::Z_Attack)) return;
  currAttCount = 0;
  isAttacking = false;
  // The wait varies around the kind's interval: 2.5 with a spread of 0.2 gives 2 to 3 seconds.
  _attackInvokeTimer = Random::Range(1 - _attackInvokeFloat, 1 + _attackInvokeFloat) * _attackNextInvoke;
}

void ZombieAbominationNazi::Fire(ThrowenMissileType type, int index) {
  Node* missile = LaunchThrowObj();
  auto* flight = missile ? missile->GetComponent<ThrowenMissile>() : nullptr;
  if (!flight) return;
  const Vec3 start = missile->Position();
  const Vec3 c = TargetCarPoint();
  // Aims past the vehicle by 5 to 15 percent of the distance: from 20 units away the end point
  // lies 1 to 3 units beyond it. Each missile draws its own overshoot, which spreads a cluster.
  flight->InitMissile(start, c + (c - start) * Random::Range(0.05f, 0.15f), _damage, type, index);
}

void ZombieAbominationNazi::PlayWeaponAttackSound() {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::MissileLaunchName), &GetNode(), kLaunchVolume, kLaunchPitch, false,
                false);
}

}  // namespace holdout
