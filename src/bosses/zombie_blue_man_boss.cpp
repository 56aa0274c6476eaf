/*
 * Runs a boss fight in which the boss leaves smaller enemies behind instead of striking. MoveFrame
 * brings him in by steps and blinks until TriggerCheck meets the signed special marker, gathers
 * the other special markers into movePoints, sets fightStarted and takes a target. AttackFrame
 * then plays one stage at a time, with _attackInvokeTimer as the pause between them, and
 * ChangeStage draws the next. The pausing and blinking stages end inside AttackFrame, the
 * summoning stage in Attack. isAttacking tells a stage under way from one still to be set up.
 */
#include "bosses/zombie_blue_man_boss.h"

#include <algorithm>
#include <array>

#include "animation/animator.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/ghost_sprite.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"

namespace holdout {

namespace {

constexpr float kKickBackwards = 0.5f;
constexpr float kReach = 100;
constexpr float kStageInterval = 2.2f;
constexpr float kStageIntervalSecondLevel = 1.5f;
constexpr float kFirstStageWait = 1;
constexpr float kSummonClipSpeed = 0.35f;
constexpr float kAfterSummonClipSpeed = 0.5f;
constexpr float kWalkTrail = 0.3f;
constexpr float kStageTrail = 0.4f;
constexpr float kSpawnTrail = 0.2f;
/// The pair of small blue men lands half a unit to either side.
constexpr std::array<Vec3, 2> kPair = {Vec3(0.5f, 0, 0), Vec3(-0.5f, 0, 0)};

// `variant` is the index handed to GetAudioByIndex, so it picks the recording within
// BlueBossBlink.
struct BlinkSound {
  int variant;
  float volume, pitch;
};
constexpr BlinkSound kWalkBlink{1, 0.8f, 1.1f};
constexpr BlinkSound kStageBlink{2, 1, 1.2f};
constexpr BlinkSound kSummonCall{3, 1, 1.5f};

}  // namespace

void ZombieBlueManBoss::Describe(Schema<ZombieBlueManBoss>& schema) { schema.Inherit<ZombieRunner>(); }

void ZombieBlueManBossListener::Describe(Schema<ZombieBlueManBossListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
}

bool ZombieBlueManBoss::SecondLevel() const { return _type == EnemyType::BLURMAN_BOSS_LEVEL2; }

void ZombieBlueManBoss::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                             int baseOrderCount) {
  // A missing GhostSprite is logged but not fatal: the uses of `ghost` are guarded, and he then
  // moves without a trail.
  ghost = GetComponent<GhostSprite>();
  if (!ghost) Qeth_Debug::LogError("get ghost fault");
  Derivatives.clear();
  ghostMoveInvokeStep1 = 1;
  ghostMoveDistStep1 = 2;
  step2Idel = 0.5f;
  ghostMoveInvokeStep2 = 0.75f;
  ghostMoveCountStep2 = 3;
  // Names EnemyBase directly, so no Init of ZombieRunner runs, and the lines below have to finish
  // the set-up themselves, from the listener to the state machine.
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  _isKickBack = false;
  _isRaging = false;
  AddListener<ZombieBlueManBossListener>();
  _speedRate = 1;
  if (holdout::Ragdoll* loose = Loose()) {
    loose->SetLayer(_baseOrderCount, &GetNode(), "");
    if (_carringTombstone) loose->SetMaskable();
  }
  FindStart();
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  _attRange = kReach;
  LinkHitColliders();
  _attackNextInvoke = SecondLevel() ? kStageIntervalSecondLevel : kStageInterval;
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
  if (!_isCarring && _controller) _controller->SetPostion(startPos->Position());
  PlaySpawnVoice();
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale({-startScaleX, scale.y, scale.z});
  if (animator) animator->SetFloat(KickBackwardsName, kKickBackwards);
  Turn();
  InitFSM();
  SetHPBarlayer();
}

void ZombieBlueManBoss::PlaySpawnVoice() {
  // Unlike the other kinds' his voice is one of his recorded draws, so a replay draws the same after it.
  const std::string voice =
      _isMan ? AudioName::GetAudioByIndex(AudioName::ZombiesSpawn, GetRandom(0.0f, 1.0f) > 0.5f ? 2 : 4)
             : AudioName::GetAudioByIndex(AudioName::ZombieWomanSpawn, -1);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(voice, startPos->Position(), false, false);
}

void ZombieBlueManBoss::Update() {
  // He announces himself once, as the warning banner closes.
  if (!readyToWork && BossWarningCheck()) PlaySound(AudioName::BlueBossStart);
  ZombieRunner::Update();
}

void ZombieBlueManBoss::ProductGhostAndMove(Vec3 targetPos, float density) {
  // The trail comes first because it starts from Position(), which the move then changes.
  if (ghost) ghost->GhostByPos(Position(), targetPos, density);
  GetNode().SetPosition(targetPos);
}

// Walking in.

void ZombieBlueManBoss::MoveFrame() {
  ghostMoveInvokeTimer += Time::DeltaTime();
  // About once a second a blink of 2 units takes the place of that frame's walking step. The timer
  // drops to 0 without keeping the excess, so blinks come slightly more than a second apart.
  if (ghostMoveInvokeTimer > ghostMoveInvokeStep1) {
    ghostMoveInvokeTimer = 0;
    PlaySound(AudioName::GetAudioByIndex(AudioName::BlueBossBlink, kWalkBlink.variant), kWalkBlink.volume,
              kWalkBlink.pitch);
    // Always toward the survivors' side, whatever he faces.
    ProductGhostAndMove(Position() + Vec3(-1, 0, 0) * ghostMoveDistStep1, kWalkTrail);
  } else {
    Walk(_speed, Wall::Ignore, true);
  }
  prevPoint = Position();
}

// Sorts what he touches: anything but a route marker is ignored, ordinary route markers go to
// EnemyBase, and a special marker counts just when it is signed and he is walking.
void ZombieBlueManBoss::TriggerCheck(Collider& collision) {
  auto* marker = collision.GetNode().GetComponent<RoutePointBase>();
  if (!marker) return;
  auto* special = dynamic_cast<SpecialPoint*>(marker);
  if (!special) return EnemyBase::TriggerCheck(collision);
  if (!special->SpecialSign || !InState(StateID::Z_Move)) return;
  // The signed marker is left out, so no blink brings him back to it: with special markers A, B
  // and C and A signed, he blinks between B and C.
  movePoints.clear();
  if (RoutePointManager* markers = RoutePointManager::Instance())
    for (RoutePointBase* point : markers->GetAllPoint(RoutePointType::SpecialPoint))
      if (point != special) movePoints.emplace_back(point);
  // Matches no index, so the first blink may go to any marker in the list.
  lastMoveIndex = -1;
  // Must be true before ReachTarget, since AttackFrame sends him back to walking while it is
  // false.
  fightStarted = true;
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale({-scale.x, scale.y, scale.z});
  RoutePointManager* markers = RoutePointManager::Instance();
  _hitTargetAgent = markers ? dynamic_cast<EnemyAttackPoint*>(markers->GetPointByDistance(
                                  RoutePointType::EnemyAttackPoint, _attRange, Foot()))
                            : nullptr;
  if (_hitTargetAgent) ReachTarget();
}

// The fight.

void ZombieBlueManBoss::EnterAttack() {
  SetAnimatorSpeed(1);
  SetBool(PatrolName, false);
  SetBool(AttackName, false);
  currAttType = AttackType::Move;
  isAttacking = false;
  // The fight opens with the blinking stage after 1 second; its first blink takes 0.75 seconds
  // more, so the first pair comes about 1.75 seconds in.
  _attackInvokeTimer = kFirstStageWait;
}

void ZombieBlueManBoss::LeaveAttack() {
  SetAnimatorSpeed(1);
  SetBool(AttackName, false);
}

void ZombieBlueManBoss::AttackFrame() {
  // Pushed back on his way in he has no markers to fight among yet: he walks on.
  if (!fightStarted) {
    Request(Transition::Z_NeedMove);
    return;
  }
  if (_attackInvokeTimer > 0) return;
  const float dt = Time::DeltaTime();
  // The first frame of a stage resets that stage's counters or starts its clip and returns; timing
  // begins on the next frame.
  if (!isAttacking) {
    isAttacking = true;
    switch (currAttType) {
      case AttackType::Idle:
        step2IdelTimer = 0;
        break;
      case AttackType::Move:
        moveCount = 0;
        step2MoveTimer = 0;
        break;
      // This stage has no branch further down: it lasts until Attack is called and moves on to the
      // next.
      case AttackType::Att:
        SetAnimatorSpeed(kSummonClipSpeed);
        PlaySound(AudioName::GetAudioByIndex(AudioName::BlueBossBlink, kSummonCall.variant),
                  kSummonCall.volume, kSummonCall.pitch);
        SetBool(AttackName, true);
        break;
    }
    return;
  }
  if (currAttType == AttackType::Idle) {
    step2IdelTimer += dt;
    if (step2IdelTimer >= step2Idel) ChangeStage();
  } else if (currAttType == AttackType::Move) {
    step2MoveTimer += dt;
    if (step2MoveTimer >= ghostMoveInvokeStep2) {
      step2MoveTimer = 0;
      ++moveCount;
      Blink();
    }
    // Three blinks at 0.75 seconds make a stage of about 2.25 seconds and up to six small blue
    // men. Tested after the blink, so the third closes the stage in the same frame.
    if (moveCount >= ghostMoveCountStep2) ChangeStage();
  }
}

void ZombieBlueManBoss::Blink() {
  const int count = static_cast<int>(movePoints.size());
  // With an empty list, or when the chosen marker is gone, he stays where he is, yet the sound and
  // the pair still come.
  Vec3 target = Position();
  if (count > 0) {
    // A replayed draw may lie outside today's list; a lone marker is simply reused.
    int index = 0;
    // Draws again while the result is the marker used last: with three markers and last index 1, a
    // 0 or a 2 ends the loop.
    do {
      index = std::clamp(GetRandom(0, count), 0, count - 1);
    } while (count > 1 && index == lastMoveIndex);
    lastMoveIndex = index;
    if (const Ref<RoutePointBase>& point = movePoints[static_cast<size_t>(index)])
      target = point->GetNode().Position();
  }
  PlaySound(AudioName::GetAudioByIndex(AudioName::BlueBossBlink, kStageBlink.variant), kStageBlink.volume,
            kStageBlink.pitch);
  ProductGhostAndMove(target, kStageTrail);
  ProductDerivatives(DerivativesType::Normal);
}

void ZombieBlueManBoss::ChangeStage() {
  isAttacking = false;
  // Leaving out the stage just ended leaves two candidates: after Move they are Idle and Att, so a
  // draw of 0 gives Idle and 1 gives Att. The clamp keeps any other draw inside the array.
  std::array<AttackType, 2> candidates{};
  size_t n = 0;
  for (AttackType stage : {AttackType::Idle, AttackType::Move, AttackType::Att})
    if (stage != currAttType) candidates[n++] = stage;
  currAttType = candidates[static_cast<size_t>(std::clamp(GetRandom(0, 2), 0, 1))];
  _attackInvokeTimer = DrawAttackTimer(_attackNextInvoke);
}

void ZombieBlueManBoss::Attack() {
  // ChangeStage below always moves to another stage, so a second call from the same clip fails
  // this test and one summons yields at most one bomber.
  if (!InState(StateID::Z_Attack) || currAttType != AttackType::Att || !isAttacking) return;
  SetBool(AttackName, false);
  SetAnimatorSpeed(kAfterSummonClipSpeed);
  ProductDerivatives(DerivativesType::Boom);
  ChangeStage();
}

void ZombieBlueManBoss::PlayWeaponAttackSound() {
  // At or below 0.5 he stays silent. A man then takes a second draw to choose between two
  // recordings; a woman returns before it.
  if (GetRandom(0.0f, 1.0f) <= 0.5f) return;
  if (!_isMan) return PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieWomanAttack, -1));
  const bool first = GetRandom(0.0f, 1.0f) > 0.5f;
  PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieAttack, first ? 1 : 4));
}

// Spawns and death.

void ZombieBlueManBoss::ProductDerivatives(DerivativesType type) {
  EnemyManager* registry = EnemyManager::Instance();
  if (!registry) return;
  const Vec3 at = Position();
  const auto spawn = [&](EnemyType kind, Vec3 where) {
    EnemyBase* child = registry->ProductEnemy(kind, where);
    // A spawn that gives null is skipped, so no empty entry is added to Derivatives.
    if (!child) return;
    // What he calls up is his, not the level's: its deaths stay out of the level's count.
    child->IsDe = true;
    Derivatives.emplace_back(child);
  };
  if (type == DerivativesType::Normal) {
    // With him at x 3 the pair stands at 3.5 and 2.5, each with a short trail leading from him.
    for (Vec3 offset : kPair) {
      if (ghost) ghost->GhostByPos(at, at + offset, kSpawnTrail);
      spawn(SecondLevel() ? EnemyType::BLUEMAN_NORMAL_LEVEL2 : EnemyType::BLUEMAN_NORMAL, at + offset);
    }
  } else if (type == DerivativesType::Boom) {
    spawn(SecondLevel() ? EnemyType::BLUEMAN_BOOMER_LEVEL2 : EnemyType::BLUEMAN_BOOMER, at);
  }
}

void ZombieBlueManBoss::OnDeath() {
  // His own death is dealt with first; SelfDeath then brings down the others.
  ZombieRunner::OnDeath();
  SelfDeath();
}

}  // namespace holdout
