/*
 * Gives the unarmed survivor its idle state, which watches one zombie at a time. The remembered
 * target lasts between updates until it dies, leaves the height band or gets out of reach.
 */
#include "world/normal_survivor.h"

#include "animation/skeleton.h"
#include "enemies/enemy_base.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void NormalSurvivor::Describe(Schema<NormalSurvivor>& schema) { schema.Inherit<AISurvivor>(); }

std::unique_ptr<FSMState> NormalSurvivor::MakeIdleState() { return std::make_unique<IdleState>(this); }

NormalSurvivor::IdleState::IdleState(NormalSurvivor* owner) : target(owner) { stateID = StateID::S_Idle; }

void NormalSurvivor::IdleState::DoBeforeEntering() {
  firstSet = false;
  if (Skeleton* skeleton = target->Animation())
    if (auto entry = skeleton->SetAnimation(0, target->IdleName, true)) entry->timeScale = 1;
}

void NormalSurvivor::IdleState::DoUpdate() {
  NormalSurvivor& s = *target;
  // A newly found target is only acted on in the next update.
  if (!targetEnemy || targetEnemy->IsDeath()) {
    s.KeepLooping(s.IdleName, 1);
    targetEnemy = s.FindTarget();
    return;
  }
  s.Face(targetEnemy->GetNode().Position());
  if (s.InHeightBand(*targetEnemy)) {
    s.KeepLooping(s.WarningName, 1);
    // Returning keeps the target; falling through drops it, so the next update searches afresh.
    if (s.InReach(*targetEnemy)) return;
  }
  targetEnemy = nullptr;
}

}  // namespace holdout
