#include "world/survivor_mananger.h"

#include <algorithm>

#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "framework/game_resources_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "world/survivor_base.h"

namespace holdout {

void SurvivorMananger::Init() {
  if (isInit) return;
  isInit = true;
  const GameDataManager* data = GameDataManager::Instance();
  for (const SurvivorData& record : data->GetSurvivorData(data->currChooseLevel)) {
    Node* survivor = GameResourcesManager::Instance()->GetSurvivorGo();
    if (!survivor) continue;
    survivor->SetParent(&GetNode(), false);
    if (SurvivorBase* base = survivor->GetComponent<SurvivorBase>()) base->Init(record);
  }
}

void SurvivorMananger::Add(SurvivorBase* target) {
  _totalSurvivors.emplace_back(target);
  _currAliveSurvivors.emplace_back(target);
}

void SurvivorMananger::SurvivorDeath(SurvivorBase* target) {
  std::erase_if(_currAliveSurvivors, [target](const Ref<SurvivorBase>& s) { return s.Get() == target; });
}

void SurvivorMananger::UpdateMinHP() {
  float sum = 0;
  int count = 0;
  for (const Ref<SurvivorBase>& survivor : _totalSurvivors)
    if (survivor && survivor->_maxHP > 0) {
      sum += survivor->MinHP / survivor->_maxHP * 100;
      ++count;
    }
  // Without survivors there is no lowest health to average.
  GameManager::Instance()->SurvivorMinHP = count ? sum / static_cast<float>(count) : 0;
}

void SurvivorMananger::GetWin() {
  for (const Ref<SurvivorBase>& survivor : _totalSurvivors)
    if (survivor) survivor->GetWin();
}

SurvivorBase* SurvivorMananger::GetSurvivorByIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _currAliveSurvivors.size()) {
    Qeth_Debug::LogError("survivor index out of range: " + std::to_string(index));
    return nullptr;
  }
  return _currAliveSurvivors[static_cast<size_t>(index)].Get();
}

}  // namespace holdout
