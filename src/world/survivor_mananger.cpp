#include "world/survivor_mananger.h"

#include <algorithm>

#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "world/survivor_base.h"

namespace holdout {

void SurvivorMananger::Register(SurvivorBase* survivor) {
  if (std::find(_currAliveSurvivors.begin(), _currAliveSurvivors.end(), survivor) ==
      _currAliveSurvivors.end())
    _currAliveSurvivors.emplace_back(survivor);
}

void SurvivorMananger::SurvivorDeath(SurvivorBase* target) {
  if (!target) return;
  if (!target->IsDeath()) {
    Qeth_Debug::Log(target->GetNode().Name() + " is still alive!");
    return;
  }
  const auto found = std::find(_currAliveSurvivors.begin(), _currAliveSurvivors.end(), target);
  if (found == _currAliveSurvivors.end()) {
    Qeth_Debug::Log(target->GetNode().Name() + " is not in _currAliveSurvivors");
    return;
  }
  _currAliveSurvivors.erase(found);
}

}  // namespace holdout
