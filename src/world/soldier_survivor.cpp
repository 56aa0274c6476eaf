/*
 * Runs a survivor's pistol fight while it stands idle. DoUpdate picks a target and loops the
 * attack clip, but damage is dealt in Att, when that clip raises its attack event. The shot that
 * empties the clip clears canShoot and starts the reload animation, whose completion comes back
 * through IdleAnimationCompleted and sets canShoot again.
 */
#include "world/soldier_survivor.h"

#include "animation/animation_clip.h"
#include "animation/skeleton.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_part.h"
#include "enemies/enemy_type.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

namespace {

constexpr float kShootTrackSpeed = 0.8f;
/// How far past the head's x the shot lands, towards the zombie's body.
constexpr float kShotOffset = 0.1f;
/// Kinds that take a third less from a survivor's pistol.
constexpr float kToughKindDivisor = 1.5f;

bool IsToughKind(EnemyType type) {
  return type == EnemyType::IRRITABILITY_ZOMBIE || type == EnemyType::RUNNER_MAN_ZOMBIE;
}

}  // namespace

void SoldierSurvivor::Describe(Schema<SoldierSurvivor>& schema) { schema.Inherit<AISurvivor>(); }

std::unique_ptr<FSMState> SoldierSurvivor::MakeIdleState() { return std::make_unique<IdleState>(this); }

void SoldierSurvivor::IdleAnimationCompleted(const std::string& animation) {
  // The cast relies on idleState being the object MakeIdleState built.
  if (animation == PistolReloadName) static_cast<IdleState*>(idleState.get())->Reload();
}

SoldierSurvivor::IdleState::IdleState(SoldierSurvivor* owner) : target(owner) { stateID = StateID::S_Idle; }

void SoldierSurvivor::IdleState::DoBeforeEntering() {
  SoldierSurvivor& s = *target;
  Skeleton* skeleton = s.Animation();
  // Only the first entry fills the clip, as _currButtle starts at 0; later entries keep the rounds
  // that were left.
  if (firstSet) {
    firstSet = false;
    canShoot = true;
    _currButtle = totalButtle;
  }
  if (canShoot) {
    if (skeleton)
      if (auto entry = skeleton->SetAnimation(0, s.PistolIdleName, true)) entry->timeScale = 1;
  } else {
    // A reload cut short by a hit starts over.
    if (_currButtle <= 0) _currButtle = totalButtle;
    s.PlayOnce(0, s.PistolReloadName, 1);
  }
  // A non-zero handle means already subscribed, so entering again cannot add a second listener and
  // fire each shot twice.
  if (skeleton && !eventListener_)
    eventListener_ = skeleton->AddEventListener(
        [this](const TrackEntry& entry, const ClipEvent& event) { Att(entry, event); });
}

void SoldierSurvivor::IdleState::DoUpdate() {
  SoldierSurvivor& s = *target;
  if (!targetEnemy || targetEnemy->IsDeath()) {
    const Skeleton* skeleton = s.Animation();
    const std::string_view playing = skeleton ? skeleton->CurrentAnimationName(0) : std::string_view{};
    // A running reload is left to finish, because its completion is what allows shooting again.
    if (playing != s.PistolIdleName && playing != s.PistolReloadName) s.KeepLooping(s.PistolIdleName, 1);
    targetEnemy = s.FindTarget();
    return;
  }
  // During a reload the target is kept, but the survivor neither turns nor attacks.
  if (!canShoot) return;
  s.Face(targetEnemy->GetNode().Position());
  if (s.InHeightBand(*targetEnemy)) {
    // Reload only raises canShoot; the rounds themselves are refilled here.
    if (_currButtle <= 0) _currButtle = totalButtle;
    s.KeepLooping(s.PistolAttName, kShootTrackSpeed);
    if (s.InReach(*targetEnemy)) return;
  }
  // Reached when the zombie has left the height band or the reach; the next update searches
  // afresh.
  targetEnemy = nullptr;
}

void SoldierSurvivor::IdleState::Att(const TrackEntry&, const ClipEvent& event) {
  SoldierSurvivor& s = *target;
  EnemyBase* enemy = targetEnemy.Get();
  if (event.name != s.AttackEventName || !enemy) return;
  const Vec3 shoot = s.ShootPosition();
  const Vec3 weight = enemy->WeightCenter ? enemy->WeightCenter->Position() : enemy->GetNode().Position();
  const Vec3 head = enemy->HeadPoint ? enemy->HeadPoint->Position() : weight;
  // The offset points away from the shooter: with the muzzle at x 2 and the zombie at x 5, a head
  // at x 5 is hit at 5.1.
  const float dx = (weight.x - shoot.x < 0 ? -1.0f : 1.0f) * kShotOffset;
  // A _damage of 6 becomes 4 against the tough kinds.
  const float damage = IsToughKind(enemy->_type) ? s._damage / kToughKindDivisor : s._damage;
  enemy->GetHit(EnemyPart::BODY, damage, Vec3{head.x + dx, shoot.y, 0}, Vec3{0, 0, 0}, 1,
                DamageType::SuvivorButtle);
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::Suvivor_Pistol), s.GetNode().Position(), false, false);
  if (--_currButtle <= 0) {
    canShoot = false;
    _currButtle = 0;
    s.PlayOnce(0, s.PistolReloadName, 1);
  }
}

// The listener captures this state, so it must be removed before the state goes away. Clearing the
// handle lets the next entry subscribe again and makes a repeated call do nothing.
void SoldierSurvivor::IdleState::Unsubscribe() {
  if (eventListener_ && target->Animation()) target->Animation()->RemoveListener(eventListener_);
  eventListener_ = 0;
}

}  // namespace holdout
