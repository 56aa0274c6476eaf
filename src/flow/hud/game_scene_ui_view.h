#pragma once

#include <string>

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Image;
class Text;

/// The HUD's widgets that the game writes: the ammunition panel.
class GameSceneUIView final : public MenuViewBase {
 public:
  static void Describe(Schema<GameSceneUIView>& schema);

  Ref<Image> BattleImage;
  Ref<Text> BattleTextFront;
  Ref<Text> BattleTextBack;
  std::string BattleTextFullColor = "FFF6E0FF";
  std::string BattleTextEmptyColor = "C8452FFF";
};

}  // namespace holdout
