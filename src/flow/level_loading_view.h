#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class LoadingBLoodPar;
template <class C>
class Schema;

/// The loading scene's widgets: its progress bar.
class LevelLoadingView final : public MenuViewBase {
 public:
  static void Describe(Schema<LevelLoadingView>& schema);

  Ref<LoadingBLoodPar> SliderItem;
};

}  // namespace holdout
