#pragma once

#include "menus/menu_base.h"

namespace holdout {

template <class C>
class Schema;

/// The developers' test menu, screen 4, opened from the title in test mode only.
class TestToolMenu final : public MenuBase {
 public:
  static void Describe(Schema<TestToolMenu>&) {}
};

}  // namespace holdout
