#pragma once

#include "menus/menu_base.h"

namespace holdout {

template <class C>
class Schema;

/// The tutorial's overlay: a pointing hand over a dimmed screen, in the main scene and in the HUD.
class NoviceGuidance final : public MenuBase {
 public:
  static void Describe(Schema<NoviceGuidance>&) {}
};

}  // namespace holdout
