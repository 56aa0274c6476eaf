#include "world/prop_manager.h"

#include "framework/game_resources_manager.h"
#include "framework/qeth_debug.h"
#include "resources/template.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/prop_base.h"
#include "world/prop_pointer.h"

namespace holdout {

void PropPointer::Describe(Schema<PropPointer>& schema) { schema.Field("ID", &PropPointer::ID); }

void PropPointer::Awake() {
  if (PropManager* props = PropManager::Instance()) props->AddPropPoint(this);
}

PropBase* PropPointer::GetProp() {
  if (!pb) pb = Ref<PropBase>(GetNode().GetComponentInChildren<PropBase>());
  return pb.Get();
}

void PropManager::AddPropPoint(PropPointer* point) { _propPoints[point->ID] = Ref<PropPointer>(point); }

PropPointer* PropManager::GetPropPoint(int id) const {
  const auto found = _propPoints.find(id);
  if (found == _propPoints.end() || !found->second) {
    Qeth_Debug::LogError("get proppoint with id:" + std::to_string(id) + " fault!");
    return nullptr;
  }
  return found->second.Get();
}

PropBase* PropManager::CreateProp(PropType type, Vec3 pos, Node* tr, bool needSetParent) {
  const auto prefab = GameResourcesManager::Instance()->GetPropPrefab(static_cast<int>(type));
  if (!prefab) return nullptr;
  Node* prop = prefab->Instantiate(needSetParent ? tr : &GetNode());
  prop->SetPosition(pos);
  return prop->GetComponent<PropBase>();
}

}  // namespace holdout
