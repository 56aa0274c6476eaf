#include "ui/button.h"

#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void ClickBinding::Describe(RecordSchema<ClickBinding>& schema) {
  schema.Field("target", &ClickBinding::target).Field("method", &ClickBinding::method);
}

void Button::Describe(Schema<Button>& schema) {
  schema.Inherit<Selectable>();
  schema.Field("onClick", &Button::bindings_);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !Interactable()) return;
  onClick_.Invoke();
  for (const ClickBinding& binding : bindings_) {
    Node* target = binding.target.Get();
    // A binding that nothing answers is a broken button: say so rather than stay silent.
    if (!target || !target->SendEvent(binding.method))
      Log::Fault(GetNode().Path() + ": nothing answers the click's \"" + binding.method + "\"");
  }
}

}  // namespace holdout
