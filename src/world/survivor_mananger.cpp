#include "world/survivor_mananger.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "data/data_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "world/survivor_base.h"

namespace holdout {

void SurvivorMananger::Add(SurvivorBase* target) {
  _totalSurvivors.emplace_back(target);
  if (!target->IsDeath()) _currAliveSurvivors.emplace_back(target);
}

void SurvivorMananger::SurvivorDeath(SurvivorBase* target) {
  const auto found = std::find(_currAliveSurvivors.begin(), _currAliveSurvivors.end(), target);
  if (!target->IsDeath())
    Qeth_Debug::LogError(target->GetNode().Name() + " is still alive!");
  else if (found == _currAliveSurvivors.end())
    Qeth_Debug::LogError(target->GetNode().Name() + " is not in _currAliveSurvivors");
  else
    _currAliveSurvivors.erase(found);
}

SurvivorBase* SurvivorMananger::GetNearlySurvivor(Vec3 target) const {
  SurvivorBase* nearest = nullptr;
  float best = static_cast<float>(DataManager::INFINITY_COST);
  for (const Ref<SurvivorBase>& survivor : _currAliveSurvivors) {
    if (!survivor) continue;
    const float distance = glm::distance(survivor->GetNode().Position(), target);
    if (distance < best) {
      best = distance;
      nearest = survivor.Get();
    }
  }
  return nearest;
}

std::array<RoutePoint*, 2> SurvivorMananger::FindRoute(const SurvivorBase* target) const {
  if (!target) return {nullptr, nullptr};
  return {target->StartPoint(), target->EndPoint()};
}

SurvivorBase* SurvivorMananger::CheckCatch(float range, Vec3 target) const {
  for (const Ref<SurvivorBase>& survivor : _currAliveSurvivors)
    if (survivor && glm::distance(survivor->GetNode().Position(), target) < range) return survivor.Get();
  return nullptr;
}

}  // namespace holdout
