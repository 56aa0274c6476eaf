#include "ui/button.h"

#include "scene/schema.h"

namespace holdout {

void Button::Describe(Schema<Button>& schema) { schema.Inherit<Selectable>(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsActiveAndEnabled() && Interactable()) onClick_.Invoke();
}

}  // namespace holdout
