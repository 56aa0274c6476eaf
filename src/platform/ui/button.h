#pragma once

#include "ui/listeners.h"
#include "ui/selectable.h"

namespace holdout {

/// A selectable that runs its listeners when it is clicked: pressed and released on it.
class Button : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Schema<Button>& schema);

  Listeners<>& OnClick() { return onClick_; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Listeners<> onClick_{};
};

}  // namespace holdout
