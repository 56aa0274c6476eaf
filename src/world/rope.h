#pragma once

#include "scene/component.h"
#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

/// Marks a prop's rope collider, named with its number before "Rope".
class Rope final : public Component {
 public:
  static void Describe(Schema<Rope>&) {}

  Ref<PropBase> Owner;
};

}  // namespace holdout
