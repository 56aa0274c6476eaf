/*
 * Keeps the list of the level's markers and answers searches over it. Instance finds the registry
 * object on first use and calls Init, which makes every marker below it register itself through
 * AddPoint. Searches walk the list in registration order and skip references that have gone null,
 * so the order of registration decides between several matches.
 */
#include "world/route_point_manager.h"

#include <glm/geometric.hpp>

#include "framework/qeth_debug.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "world/enemy_attack_point.h"

namespace holdout {
namespace {

// Depth is left out, so markers at different z still compare by their place in the plane.
float PlaneDistance(const Vec3& a, const Vec3& b) { return glm::distance(Vec2(a.x, a.y), Vec2(b.x, b.y)); }

}  // namespace

RoutePointManager* RoutePointManager::Instance() {
  // The reference empties when the registry is gone, and the next call then searches the roots
  // again.
  if (RoutePointManager* registry = instance_.Get()) return registry;
  for (Node* root : Engine::Get().AllRoots()) {
    Node* holder = root->Name() == kObjectName ? root : root->FindDeep(kObjectName);
    if (!holder || !holder->ActiveInHierarchy()) continue;
    if (RoutePointManager* registry = holder->GetComponent<RoutePointManager>()) {
      registry->Init();
      return instance_.Get();
    }
  }
  return nullptr;
}

void RoutePointManager::Init() {
  if (instance_) return;
  // This must be set before the markers are initialised: each of them calls Instance, which would
  // otherwise find this object again and re-enter Init without end.
  instance_ = this;
  std::vector<RoutePointBase*> markers;
  GetNode().GetComponentsInChildren(markers);
  for (RoutePointBase* marker : markers) marker->Init();
}

int RoutePointManager::AddPoint(RoutePointBase* point) {
  for (const Ref<RoutePointBase>& listed : _routePoints)
    if (listed.Get() == point) {
      Qeth_Debug::LogError("routePoint " + point->GetNode().Name() + " has been added", &point->GetNode());
      return -1;
    }
  _routePoints.emplace_back(point);
  // The ID comes from a running count and the result from the list's size. After three markers get
  // IDs 0 to 2 and one is removed, the next gets ID 3 and the call returns 3. IDs are therefore
  // not reused after a removal.
  point->SetID(totalCount++);
  return static_cast<int>(_routePoints.size());
}

void RoutePointManager::RemovePoint(const RoutePointBase* point) {
  std::erase_if(_routePoints, [point](const Ref<RoutePointBase>& listed) { return listed.Get() == point; });
}

Node* RoutePointManager::GetPoint(RoutePointType type, int index) const {
  for (const Ref<RoutePointBase>& listed : _routePoints)
    if (const RoutePointBase* point = listed.Get();
        point && point->Type() == type && point->RoutePointID == index)
      return &point->GetNode();
  // Only this search reports a miss; the distance searches return null silently.
  Qeth_Debug::LogError("GetPoint failed! at type :" + std::string(NameOf(type)) +
                       " , index :" + std::to_string(index));
  return nullptr;
}

std::vector<RoutePointBase*> RoutePointManager::GetAllPoint(RoutePointType type) const {
  std::vector<RoutePointBase*> found;
  for (const Ref<RoutePointBase>& listed : _routePoints)
    if (RoutePointBase* point = listed.Get(); point && point->Type() == type) found.push_back(point);
  return found;
}

// Takes the first match, not the nearest. With range 5, a marker 4 away that was listed earlier
// beats one 1 away, and one exactly 5 away doesn't count. `accept` runs last, on markers that
// already fit by kind and distance.
template <class Accept>
RoutePointBase* RoutePointManager::FirstWithin(RoutePointType type, float range, const Vec3& pos,
                                               Accept accept) const {
  for (const Ref<RoutePointBase>& listed : _routePoints) {
    RoutePointBase* point = listed.Get();
    if (point && point->Type() == type && PlaneDistance(point->GetNode().Position(), pos) < range &&
        accept(*point))
      return point;
  }
  return nullptr;
}

RoutePointBase* RoutePointManager::GetPointByDistance(RoutePointType type, float range,
                                                      const Vec3& pos) const {
  return FirstWithin(type, range, pos, [](const RoutePointBase&) { return true; });
}

RoutePointBase* RoutePointManager::GetPointByDistanceRigtht(RoutePointType type, float range,
                                                            const Vec3& pos) const {
  // A marker with the same x as `pos` is left out.
  return FirstWithin(type, range, pos,
                     [pos](const RoutePointBase& point) { return point.GetNode().Position().x < pos.x; });
}

RoutePointBase* RoutePointManager::GetSurvivorPointByDistance(float range, const Vec3& pos) const {
  return FirstWithin(RoutePointType::EnemyAttackPoint, range, pos, [](const RoutePointBase& point) {
    // The owner is a field of the derived marker, so the listed base pointer has to be cast before
    // it can be read.
    const auto* attack = dynamic_cast<const EnemyAttackPoint*>(&point);
    return attack && attack->SurvivorOwner;
  });
}

}  // namespace holdout
