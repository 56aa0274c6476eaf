#pragma once

#include "menus/menu_base.h"

namespace holdout {

template <class C>
class Schema;

/// The paged level grid, screen 2. Nothing in the game opens it.
class LevelSelect final : public MenuBase {
 public:
  static void Describe(Schema<LevelSelect>&) {}
};

}  // namespace holdout
