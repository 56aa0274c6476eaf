#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Text;
template <class C>
class Schema;

/// The HUD's widgets, which the HUD and the game's actors write to.
class GameSceneUIView final : public MenuViewBase {
 public:
  static void Describe(Schema<GameSceneUIView>& schema);

  /// "/" and the number of survivors.
  Ref<Text> TotalSurvivorText;
  /// The number of living survivors.
  Ref<Text> CurrSurvivorText;
};

}  // namespace holdout
