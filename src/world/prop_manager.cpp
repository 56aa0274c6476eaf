/*
 * Keeps the list of live props, numbers them, and counts how many of the activatable kinds have
 * gone off. A prop enters through `Add`, can be found by range or number while listed, and leaves
 * through `Del`, which also records the activation for replays. `CreateProp` only instantiates;
 * the prop joins the list when its own initialisation calls `Add`. Placement points are kept in a
 * separate map by id.
 */
#include "world/prop_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/replay_manager.h"
#include "framework/game_resources_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/enum_names.h"
#include "scene/node.h"
#include "world/prop_base.h"
#include "world/prop_blast.h"

namespace holdout {
namespace {

// The kinds that count towards `ActivalbePropActivePercent`; adding one here changes both sides of
// that ratio.
constexpr PropType kActivatable[] = {PropType::OILBARREL, PropType::Ball, PropType::FallBall,
                                     PropType::FallSign, PropType::TapFallBall};

bool IsActivatable(PropType type) {
  return std::find(std::begin(kActivatable), std::end(kActivatable), type) != std::end(kActivatable);
}

}  // namespace

// Numbers follow registration order and are not reused after a removal. Replay records name props
// by them, so a change in that order makes a recorded number mean another prop. There is no check
// for duplicates: a prop added twice is listed twice and keeps the later number. The type must be
// final by now, because `Del` tests it again for the other counter.
void PropManager::Add(PropBase* target) {
  target->SetID(totalCount++);
  _prop.emplace_back(target);
  if (IsActivatable(target->Type())) ++totalActivablePropCount;
}

void PropManager::Del(PropBase* target) {
  const auto listed =
      std::find_if(_prop.begin(), _prop.end(), [&](const Ref<PropBase>& p) { return p.Get() == target; });
  // A prop that never registered, or went off already, has no number of its own to record: writing
  // one would set off another prop in the replay.
  if (listed == _prop.end()) return;
  // Playback must not record the activations it causes itself.
  if (!Replaying())
    if (ReplayManager* replay = ReplayManager::Instance()) replay->PropActiveRecord(target->ID());
  _prop.erase(listed);
  if (IsActivatable(target->Type())) {
    Qeth_Debug::Log("active! name:" + target->GetNode().Name() +
                    ",type:" + std::string(NameOf(target->Type())));
    ++activealbePropActiveCount;
  }
}

// Distance is measured in x and y between object origins, and the limit is exclusive: a prop 3
// across and 4 up is 5 away and is not found with a range of 5. References whose prop is gone are
// skipped.
std::vector<PropBase*> PropManager::FindProps(Vec3 pos, float range, const Node* self) const {
  std::vector<PropBase*> found;
  for (const Ref<PropBase>& ref : _prop) {
    PropBase* prop = ref.Get();
    if (!prop || &prop->GetNode() == self) continue;
    const Vec3 at = prop->GetNode().Position();
    if (std::hypot(at.x - pos.x, at.y - pos.y) < range) found.push_back(prop);
  }
  return found;
}

// Searches listed props only, so the number of a prop that has gone through `Del` gives null.
PropBase* PropManager::FindPropByID(int ID) const {
  for (const Ref<PropBase>& ref : _prop)
    if (PropBase* prop = ref.Get(); prop && prop->ID() == ID) return prop;
  return nullptr;
}

void PropManager::Awake() {
  RegisterInstance(this);
  // The debris families are drawn from at random when a prop breaks; read them before play does.
  for (int i = 1; i <= woodCount; ++i)
    Resources::TryLoad<Template>(std::string(woodPathNameStart) + std::to_string(i));
  for (int i = 1; i <= glassCount; ++i)
    Resources::TryLoad<Template>(std::string(glassPathNameStart) + std::to_string(i));
  // So are the carriers that enemies make for themselves when their start marker asks for one.
  if (GameResourcesManager* resources = GameResourcesManager::Instance())
    for (const PropType carrier : {PropType::Parachute, PropType::Tombstone})
      resources->GetPropPrefab(static_cast<int>(carrier));
}

PropBase* PropManager::CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent) {
  const auto prefab = GameResourcesManager::Instance()->GetPropPrefab(static_cast<int>(type));
  if (!prefab) return nullptr;
  Node* prop = prefab->Instantiate(needSetParent && tr ? tr : &GetNode());
  prop->SetPosition(pos);
  // The root is asked first; some templates, such as a mine's, carry the prop on a child instead.
  if (PropBase* own = prop->GetComponent<PropBase>()) return own;
  return prop->GetComponentInChildren<PropBase>(true);
}

// The first point to claim an id keeps it; a later one is logged and dropped.
void PropManager::AddPropPoint(PropPointer* propPointer, int id) {
  if (_propPoint.contains(id)) {
    Qeth_Debug::LogError("id:" + std::to_string(id) + " has exist!");
    return;
  }
  _propPoint[id] = Ref<PropPointer>(propPointer);
}

PropPointer* PropManager::GetPropPoint(int id) const {
  const auto found = _propPoint.find(id);
  if (found == _propPoint.end() || !found->second) {
    Qeth_Debug::LogError("get proppoint with id:" + std::to_string(id) + " fault!");
    return nullptr;
  }
  return found->second.Get();
}

// Returns -1 when the level has nothing to activate, which keeps that case apart from 0 percent.
int PropManager::ActivalbePropActivePercent() const {
  if (totalActivablePropCount == 0) return -1;
  Qeth_Debug::Log("activealbePropActiveCount:" + std::to_string(activealbePropActiveCount) +
                  ", totalActivablePropCount:" + std::to_string(totalActivablePropCount));
  // The float factor comes first, so the division is not an integer one. Under the default
  // rounding mode halves go to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and
  // gives 38.
  return static_cast<int>(std::nearbyint(100.0f * activealbePropActiveCount / totalActivablePropCount));
}

}  // namespace holdout
