#include "world/object_base.h"

#include <fmt/format.h>

#include "scene/random.h"

namespace holdout {

std::vector<Ref<ObjectBase>>& ObjectBase::AllObjects() {
  static std::vector<Ref<ObjectBase>> all;
  return all;
}

float ObjectBase::GetRandom(float min, float max) {
  const float value = Random::Range(min, max);
  _randomList.push_back(fmt::format("{:.7g}", value));
  ++_randomIndex;
  return value;
}

int ObjectBase::GetRandom(int min, int max) {
  const int value = Random::Range(min, max);
  _randomList.push_back(fmt::format("{}", value));
  ++_randomIndex;
  return value;
}

void ObjectBase::AddObject() { AllObjects().emplace_back(this); }

void ObjectBase::ObjectDeath() {
  auto& all = AllObjects();
  std::erase_if(all, [this](const Ref<ObjectBase>& entry) { return entry.Get() == this || !entry; });
}

}  // namespace holdout
