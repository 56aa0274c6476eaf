#include "menus/screen_helpers.h"

#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void SetActiveWith::Describe(Schema<SetActiveWith>& schema) {
  schema.Field("withTarget", &SetActiveWith::withTarget);
}

void SetActiveWith::Action(Node* ropes) {
  withTarget = ropes;
  if (ropes && GetNode().ActiveInHierarchy()) ropes->SetActive(true);
}

void SetActiveWith::OnEnable() {
  if (withTarget) withTarget->SetActive(true);
}

void SetActiveWith::OnDisable() {
  if (withTarget) withTarget->SetActive(false);
}

void DeactiveSelf::Describe(Schema<DeactiveSelf>& schema) {
  schema.Field("deactiveTime", &DeactiveSelf::deactiveTime).Event("Deactive", &DeactiveSelf::Deactive);
}

void DeactiveSelf::Deactive() { Engine::Get().Destroy(&GetNode()); }

}  // namespace holdout
