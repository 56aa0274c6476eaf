#pragma once

#include <string>
#include <vector>

#include "scene/ref.h"
#include "ui/listeners.h"
#include "ui/selectable.h"

namespace holdout {

template <class R>
class RecordSchema;

/// A click bound in content: the event or named method `method` of the components on `target`.
struct ClickBinding {
  Ref<Node> target{};
  std::string method{};
  static void Describe(RecordSchema<ClickBinding>& schema);
};

/// A selectable that runs its listeners, and then the calls bound in content, when it is clicked:
/// pressed and released on it.
class Button : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Schema<Button>& schema);

  Listeners<>& OnClick() { return onClick_; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Listeners<> onClick_{};
  std::vector<ClickBinding> bindings_{};
};

}  // namespace holdout
