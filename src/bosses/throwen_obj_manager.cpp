/*
 * Keeps the thrown objects that are still in play and the totals behind the two hit percentages.
 * Add numbers and counts an object, Del writes its end to the replay and drops it, and the hit
 * counts are raised from outside as well as by HitRemove.
 */
#include "bosses/throwen_obj_manager.h"

#include <algorithm>
#include <string>

#include "bosses/throwen_obj.h"
#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

namespace {
int Percent(int part, int whole) {
  return RoundToInt(static_cast<float>(part) / static_cast<float>(whole) * 100);
}
}  // namespace

void ThrowenObjManager::Describe(Schema<ThrowenObjManager>&) {}

void ThrowenObjManager::Awake() {
  RegisterInstance(this);
  _throwens.clear();
}

// Numbers run from 0 in the order of the calls, so a playback matches its recording only if
// objects are added in the same order. The type must already be set.
void ThrowenObjManager::Add(ThrowenObj* target) {
  target->ID = totalCount++;
  _throwens.emplace_back(target);
  if (target->Type() == ThrowenObjType::Stone) ++totalHitableThrowenObjCount;
}

void ThrowenObjManager::Del(ThrowenObj* target) {
  const GlobalManager* global = GlobalManager::GetInstance();
  // Ends are not recorded while a replay is playing. The object's node must still exist here, as
  // its position goes into the record.
  if (!(global && global->IsReplay))
    if (ReplayManager* replay = ReplayManager::GetInstance()) {
      const Vec3 at = target->GetNode().Position();
      replay->ThrowenActiveRecord(target->ID, {at.x, at.y});
    }
  std::erase_if(_throwens, [&](const Ref<ThrowenObj>& entry) { return entry.Get() == target; });
}

// Raises the same counts that ThrowenObj::TakeShot raises itself; using both for one object would
// count it twice.
void ThrowenObjManager::HitRemove(const ThrowenObj* target) {
  if (target->Type() == ThrowenObjType::Stone) ++hitalbeThrowenObjHitCount;
  ++hitCount;
}

ThrowenObj* ThrowenObjManager::FindThrowenByID(int id) const {
  for (const Ref<ThrowenObj>& entry : _throwens)
    if (entry && entry->ID == id) return entry.Get();
  return nullptr;
}

int ThrowenObjManager::TotalHitCountPercent() const {
  // The -1 tells "nothing thrown" apart from 0 percent hit, and keeps Percent from dividing by
  // zero.
  if (totalCount == 0) return -1;
  Qeth_Debug::Log("hitCount:" + std::to_string(hitCount) + ", totalCount:" + std::to_string(totalCount));
  return Percent(hitCount, totalCount);
}

int ThrowenObjManager::HitalbeThrowenObjHitPercent() const {
  if (totalHitableThrowenObjCount == 0) return -1;
  Qeth_Debug::Log("hitalbeThrowenObjHitCount:" + std::to_string(hitalbeThrowenObjHitCount) +
                  ", totalHitableThrowenObjCount:" + std::to_string(totalHitableThrowenObjCount));
  return Percent(hitalbeThrowenObjHitCount, totalHitableThrowenObjCount);
}

}  // namespace holdout
