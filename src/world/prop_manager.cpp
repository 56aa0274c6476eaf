#include "world/prop_manager.h"

#include "framework/game_resources_manager.h"
#include "framework/qeth_debug.h"
#include "resources/template.h"
#include "scene/node.h"
#include "world/prop_base.h"
#include "world/prop_pointer.h"

namespace holdout {

PropBase* PropManager::CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent) {
  const auto prefab = GameResourcesManager::Instance()->GetPropPrefab(static_cast<int>(type));
  if (!prefab) return nullptr;
  Node* prop = prefab->Instantiate(needSetParent ? tr : &GetNode());
  prop->SetPosition(pos);
  return prop->GetComponent<PropBase>();
}

PropPointer* PropManager::GetPropPoint(int id) {
  std::vector<PropPointer*> pointers;
  Node* level = GetNode().Root();
  level->GetComponentsInChildren(pointers, true);
  for (PropPointer* pointer : pointers)
    if (pointer->PointID == id) return pointer;
  Qeth_Debug::LogError("cant find prop point " + std::to_string(id));
  return nullptr;
}

}  // namespace holdout
