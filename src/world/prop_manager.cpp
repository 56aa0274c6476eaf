#include "world/prop_manager.h"

#include "framework/game_resources_manager.h"
#include "resources/template.h"
#include "scene/node.h"
#include "world/prop_base.h"

namespace holdout {

PropBase* PropManager::CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent) {
  const auto prefab = GameResourcesManager::Instance()->GetPropPrefab(static_cast<int>(type));
  if (!prefab) return nullptr;
  Node* prop = prefab->Instantiate(needSetParent ? tr : &GetNode());
  prop->SetPosition(pos);
  return prop->GetComponent<PropBase>();
}

}  // namespace holdout
