#include "world/object_base.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/text.h"
#include "scene/random.h"

namespace holdout {

float ObjectBase::GetRandom(float min, float max) {
  const float value = Random::Range(min, max);
  if (!_randomList) _randomList = std::make_shared<std::vector<std::string>>();
  _randomList->push_back(FloatText(value));
  ++_randomIndex;
  return value;
}

int ObjectBase::GetRandom(int min, int max) {
  const int value = Random::Range(min, max);
  if (!_randomList) _randomList = std::make_shared<std::vector<std::string>>();
  _randomList->push_back(std::to_string(value));
  ++_randomIndex;
  return value;
}

void ObjectBase::AddObject() { AllObjects.emplace_back(this); }

void ObjectBase::RecordRandomList() {
  if (ReplayManager* replay = ReplayManager::Instance())
    replay->SetRandomList(_objectType, _id, _randomList, this);
}

void ObjectBase::ObjectDeath() {
  RecordRandomList();
  std::erase_if(AllObjects, [this](const Ref<ObjectBase>& entry) { return entry.Get() == this; });
}

void ObjectBase::RecordAll() {
  for (const Ref<ObjectBase>& entry : AllObjects)
    if (ObjectBase* object = entry.Get()) object->RecordRandomList();
  AllObjects.clear();
}

}  // namespace holdout
