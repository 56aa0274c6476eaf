/*
 * Ties a placed marker to the level's switch for its number. Awake lists the marker under `ID`,
 * then Start asks the game data whether that number is on and hands the answer to Init. Init hides
 * the marker, or shows it and gets its prop ready, either one already standing below it or one
 * made by PropManager.
 */
#include "world/prop_pointer.h"

#include "data/game_data_manager.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/enemy_attack_point.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/route_point_manager.h"

namespace holdout {

void PropPointer::Describe(Schema<PropPointer>& schema) {
  schema.Field("Type", &PropPointer::Type)
      .Field("ID", &PropPointer::ID)
      .Field("HP", &PropPointer::HP)
      .Field("HasProp", &PropPointer::HasProp)
      .Field("NeedSetAtThere", &PropPointer::NeedSetAtThere)
      .Field("UseSecondPoint", &PropPointer::UseSecondPoint)
      .Field("SecondPoint", &PropPointer::SecondPoint)
      .Field("ChangeWhenPointDeath", &PropPointer::ChangeWhenPointDeath);
}

void PropPointer::Awake() {
  if (PropManager* props = PropManager::Instance()) props->AddPropPoint(this, ID);
}

void PropPointer::Start() {
  const GameDataManager* store = GameDataManager::GetInstance();
  // Without game data the answer is false, so the marker hides.
  Init(store && store->PropActiveSet(ID));
}

PropBase* PropPointer::GetProp() {
  if (!pb) pb = Ref<PropBase>(GetNode().GetComponentInChildren<PropBase>(true));
  return pb.Get();
}

void PropPointer::Init(bool active) {
  // A hidden place must also leave the marker registry, or searches by kind or distance would
  // still return it.
  if (!active)
    if (const auto* attack = GetNode().GetComponent<EnemyAttackPoint>())
      if (RoutePointManager* markers = RoutePointManager::Instance()) markers->RemovePoint(attack);
  GetNode().SetActive(active);
  // The two sign kinds stop here: they are shown but get no prop, so `pb`, `HP` and
  // `NeedSetAtThere` go unused by Init.
  if (!active || Type == PropType::SIGNONLY || Type == PropType::ACTIVESIGNONLY) return;
  PropBase* prop = nullptr;
  if (HasProp) {
    prop = GetNode().GetComponentInChildren<PropBase>(true);
  } else if (PropManager* props = PropManager::Instance()) {
    prop = props->CreateProp(Type, GetNode().Position(), &GetNode(), NeedSetAtThere);
  }
  if (!prop) return;
  pb = Ref<PropBase>(prop);
  prop->SetHP(HP);
  prop->NeedSetThere = NeedSetAtThere;
}

}  // namespace holdout
