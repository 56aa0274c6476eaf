/*
 * Supplies random draws that are written down in play and read back in a replay. Both GetRandom
 * overloads go through Recorded, which either draws and appends text or parses the entry at
 * _randomIndex. Because entries are matched by position alone, a replay must ask for the same
 * draws in the same order. ObjectDeath and RecordAll hand the lists over to the replay store.
 */
#include "world/object_base.h"

#include <algorithm>
#include <optional>

#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "platform/text.h"
#include "scene/node.h"
#include "scene/random.h"

namespace holdout {
namespace {

bool Replaying() {
  const GlobalManager* global = GlobalManager::Instance();
  return global && global->IsReplay;
}

}  // namespace

std::vector<Ref<ObjectBase>>& ObjectBase::AllObjects() {
  // Built on first use, so objects can register at any time.
  static std::vector<Ref<ObjectBase>> all;
  return all;
}

void ObjectBase::AddObject() { AllObjects().emplace_back(this); }

template <class T, class Parse, class Draw>
T ObjectBase::Recorded(bool isFloat, Parse parse, Draw draw) {
  if (Replaying()) {
    const std::string text = GetRandomByList(isFloat);
    // A missing entry yields 0 and leaves the index where it is.
    if (text.empty()) {
      Qeth_Debug::Log("dont have random list!", &GetNode());
      return 0;
    }
    ++_randomIndex;
    // A damaged entry counts as drawn, so the draws after it stay in step.
    const std::optional<T> value = parse(text);
    if (!value) Qeth_Debug::LogError(GetNode().Name() + " random entry is no number: " + text, &GetNode());
    return value.value_or(0);
  }
  const T value = draw();
  // Made on the first draw, so an object that never draws in play hands over a null list.
  if (!_randomList) _randomList = std::make_shared<std::vector<std::string>>();
  if constexpr (std::is_floating_point_v<T>)
    _randomList->push_back(FloatText(value));
  else
    _randomList->push_back(std::to_string(value));
  ++_randomIndex;
  return value;
}

float ObjectBase::GetRandom(float min, float max) {
  return Recorded<float>(
      true, [](const std::string& text) { return ParseFloat(text); },
      [&] { return GetRandomByRandom(min, max); });
}

int ObjectBase::GetRandom(int min, int max) {
  return Recorded<int>(
      false, [](const std::string& text) { return ParseInt(text); },
      [&] { return GetRandomByRandom(min, max); });
}

float ObjectBase::GetRandomByRandom(float min, float max) { return Random::Range(min, max); }

int ObjectBase::GetRandomByRandom(int min, int max) { return Random::Range(min, max); }

std::string ObjectBase::GetRandomByList(bool /*isFloat*/) {
  // Looked up by kind and number on the first replayed draw, so both must be set before it. A
  // failed lookup is tried again at the next draw.
  if (!_randomList) FindSelfRandomList();
  if (!_randomList) {
    Qeth_Debug::LogError(GetNode().Name() + " cant find self randomlist", &GetNode());
    return {};
  }
  // A list of three entries serves indices 0 to 2; a fourth draw is logged and comes back empty.
  if (_randomIndex < static_cast<int>(_randomList->size()))
    return (*_randomList)[static_cast<size_t>(_randomIndex)];
  Qeth_Debug::LogError(GetNode().Name() + "self randomlist out of line index", &GetNode());
  return {};
}

void ObjectBase::FindSelfRandomList() {
  if (ReplayManager* replay = ReplayManager::Instance())
    _randomList = replay->GetRandomList(_objectType, _id);
}

void ObjectBase::RecordRandomList() {
  if (ReplayManager* replay = ReplayManager::Instance())
    replay->SetRandomList(_objectType, _id, _randomList, this);
}

void ObjectBase::ObjectDeath() {
  // Comes before leaving the list, since RecordAll reaches only the objects still in it.
  RecordRandomList();
  std::erase_if(AllObjects(), [this](const Ref<ObjectBase>& entry) { return entry.Get() == this; });
}

void ObjectBase::RecordAll() {
  for (const Ref<ObjectBase>& entry : AllObjects())
    if (ObjectBase* object = entry.Get()) object->RecordRandomList();
  AllObjects().clear();
}

}  // namespace holdout
