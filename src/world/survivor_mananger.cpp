/*
 * Builds a level's survivors and vehicle, then keeps two lists from which the queries and the HUD
 * are answered. Init runs once and spawns from the level records; survivors enter the lists
 * separately, through Add. SurvivorDeath takes a survivor off the living list but never off the
 * full one, so targeting sees the living while win, health and visibility calls also reach the
 * dead. Both calls refresh the HUD counts. Loops over the lists skip entries whose reference
 * yields null.
 */
#include "world/survivor_mananger.h"

#include <glm/geometric.hpp>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/game_resources_manager.h"
#include "framework/qeth_debug.h"
#include "resources/template.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/text.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_car.h"

namespace holdout {

void SurvivorMananger::Describe(Schema<SurvivorMananger>& schema) {
  schema.Field("Survivors", &SurvivorMananger::Survivors);
}

// The flag is set before any spawning, so a repeated call does nothing. The vehicle is built last,
// which is why ProductSurvivor has to look at its template and not at a finished vehicle.
void SurvivorMananger::Init() {
  if (isInit) return;
  isInit = true;
  GameDataManager* data = GameDataManager::Instance();
  survivorData = data->GetSurvivorData(data->currChooseLevel);
  for (const SurvivorData& record : survivorData) ProductSurvivor(record);
  ProductSurvivorCar();
}

// Chooses by the first record alone, whatever the later ones hold: type 2 needs at least three
// entries in Survivors and a non-null third one. It runs once per spawned survivor and again for
// the vehicle, so one bad level can log the same error several times.
std::shared_ptr<Template> SurvivorMananger::CarTemplate() const {
  const LevelData* level = GameDataManager::Instance()->GetLevelData(-1);
  if (!level || level->Survivors.empty()) {
    Qeth_Debug::LogError("SurvivorMananger: the level has no survivor record");
    return nullptr;
  }
  const int type = level->Survivors.front().type;
  // The sign is tested before the cast, since a negative type would turn into a huge index.
  if (type < 0 || type >= static_cast<int>(Survivors.size()) || !Survivors[static_cast<size_t>(type)]) {
    Qeth_Debug::LogError("SurvivorMananger: no vehicle of type " + std::to_string(type));
    return nullptr;
  }
  return Survivors[static_cast<size_t>(type)];
}

void SurvivorMananger::ProductSurvivor(const SurvivorData& data) {
  Node* survivor = GameResourcesManager::Instance()->GetSurvivorGo();
  if (!survivor) return;
  survivor->SetParent(&GetNode());
  if (SurvivorBase* base = survivor->GetComponent<SurvivorBase>()) base->Init(data);
  // An animated vehicle drives in with the survivor drawn on it and shows the real one on arrival.
  const std::shared_ptr<Template> car = CarTemplate();
  // The local `car` keeps the template alive while `vehicle` points into its prototype.
  const SurvivorCar* vehicle = car ? car->Prototype().GetComponentInChildren<SurvivorCar>(true) : nullptr;
  if (vehicle && vehicle->HasAnima) survivor->SetActive(false);
}

// Without a marker, its EnemyAttackPoint or a CarPoint, the vehicle is still made and stays where
// Instantiate put it.
void SurvivorMananger::ProductSurvivorCar() {
  RoutePointManager* markers = RoutePointManager::Instance();
  Node* marker = markers ? markers->GetPoint(RoutePointType::EnemyAttackPoint, 1) : nullptr;
  const EnemyAttackPoint* attack = marker ? marker->GetComponent<EnemyAttackPoint>() : nullptr;
  const std::shared_ptr<Template> car = CarTemplate();
  if (!car) return;
  Node* vehicle = car->Instantiate(&GetNode());
  if (vehicle && attack && attack->CarPoint) vehicle->SetPosition(attack->CarPoint->Position());
}

// Duplicates are not checked, so each survivor should be added once. One already dead counts in
// the total only.
void SurvivorMananger::Add(SurvivorBase* target) {
  _totalSurvivors.emplace_back(target);
  if (!target->IsDeath()) _currAliveSurvivors.emplace_back(target);
  SetSurvivorUIView();
}

// The target must already report its death; otherwise it is logged and stays on the living list.
// Erasing shifts the later entries down, so after number 0 dies the former number 1 answers to
// index 0.
void SurvivorMananger::SurvivorDeath(SurvivorBase* target) {
  const auto alive = std::find(_currAliveSurvivors.begin(), _currAliveSurvivors.end(), target);
  if (!target->IsDeath())
    Qeth_Debug::LogError(target->GetNode().Name() + " is still alive!", &target->GetNode());
  else if (alive == _currAliveSurvivors.end())
    Qeth_Debug::LogError(target->GetNode().Name() + " is not in _currAliveSurvivors", &target->GetNode());
  else
    _currAliveSurvivors.erase(alive);
  SetSurvivorUIView();
}

SurvivorBase* SurvivorMananger::GetSurvivorByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_currAliveSurvivors.size())) {
    Qeth_Debug::LogError("SurvivorMananger: no living survivor " + std::to_string(index));
    return nullptr;
  }
  return _currAliveSurvivors[static_cast<size_t>(index)].Get();
}

SurvivorBase* SurvivorMananger::GetNearlySurvivor(const Vec3& target) const {
  SurvivorBase* nearest = nullptr;
  // This is also a limit: a survivor at or beyond this distance is never chosen, and null comes
  // back.
  float best = static_cast<float>(DataManager::INFINITY_COST);
  for (const Ref<SurvivorBase>& entry : _currAliveSurvivors) {
    SurvivorBase* survivor = entry.Get();
    if (!survivor) continue;
    const float distance = glm::distance(survivor->GetNode().Position(), target);
    if (distance < best) best = distance, nearest = survivor;
  }
  return nearest;
}

// First means first in the living list, not nearest: with range 5 and survivors at distances 4 and
// 2 in that order, the one at 4 is returned.
SurvivorBase* SurvivorMananger::CheckCatch(float range, const Vec3& target) const {
  const std::vector<SurvivorBase*> near = FindSurvivors(target, range);
  return near.empty() ? nullptr : near.front();
}

std::vector<SurvivorBase*> SurvivorMananger::FindSurvivors(const Vec3& pos, float range) const {
  std::vector<SurvivorBase*> found;
  for (const Ref<SurvivorBase>& entry : _currAliveSurvivors)
    if (SurvivorBase* survivor = entry.Get();
        survivor && glm::distance(survivor->GetNode().Position(), pos) < range)
      found.push_back(survivor);
  return found;
}

std::array<RoutePoint*, 2> SurvivorMananger::FindRoute(const SurvivorBase* target) const {
  if (!target) return {nullptr, nullptr};
  return {target->StartPoint(), target->EndPoint()};
}

void SurvivorMananger::GetWin() {
  for (const Ref<SurvivorBase>& entry : _totalSurvivors)
    if (SurvivorBase* survivor = entry.Get()) survivor->GetWin();
}

// Averages each survivor's own percentage, the dead included: lows of 50 and 100 percent give 75,
// whatever their maximum health.
void SurvivorMananger::UpdateMinHP() {
  float total = 0;
  int count = 0;
  for (const Ref<SurvivorBase>& entry : _totalSurvivors)
    if (const SurvivorBase* survivor = entry.Get())
      total += survivor->MinHP / survivor->_maxHP * 100, ++count;
  // A level without survivors has no lowest health to show.
  GameManager::Instance()->SurvivorMinHP = count > 0 ? total / static_cast<float>(count) : 0;
}

// The two branches mirror each other, so SetSelfActive and SetSelfUnActive both run before the
// node is switched off or after it is switched on.
void SurvivorMananger::SetSurvivorsActive(bool isActive) {
  for (const Ref<SurvivorBase>& entry : _totalSurvivors) {
    SurvivorBase* survivor = entry.Get();
    if (!survivor) continue;
    if (isActive) {
      survivor->GetNode().SetActive(true);
      survivor->SetSelfActive();
    } else {
      survivor->SetSelfUnActive();
      survivor->GetNode().SetActive(false);
    }
  }
}

void SurvivorMananger::SetSurvivorPos(Node* pos) {
  for (const Ref<SurvivorBase>& entry : _totalSurvivors)
    if (SurvivorBase* survivor = entry.Get()) survivor->GetNode().SetParent(pos);
}

// The HUD may not exist yet, and then nothing is written; the next Add or SurvivorDeath tries
// again. With one of two alive the texts are "1" and "/2".
void SurvivorMananger::SetSurvivorUIView() {
  GameUIManager* hud = GameUIManager::Instance();
  GameSceneUIView* view = hud ? hud->View.Get() : nullptr;
  if (!view) return;
  if (Text* total = view->TotalSurvivorText.Get())
    total->SetText("/" + std::to_string(_totalSurvivors.size()));
  if (Text* alive = view->CurrSurvivorText.Get()) alive->SetText(std::to_string(_currAliveSurvivors.size()));
}

}  // namespace holdout
