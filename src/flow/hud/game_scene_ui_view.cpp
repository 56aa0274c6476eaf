#include "flow/hud/game_scene_ui_view.h"

#include "scene/schema.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {

void GameSceneUIView::Describe(Schema<GameSceneUIView>& schema) {
  schema.Field("BattleImage", &GameSceneUIView::BattleImage);
  schema.Field("BattleTextFront", &GameSceneUIView::BattleTextFront);
  schema.Field("BattleTextBack", &GameSceneUIView::BattleTextBack);
  schema.Field("BattleTextFullColor", &GameSceneUIView::BattleTextFullColor);
  schema.Field("BattleTextEmptyColor", &GameSceneUIView::BattleTextEmptyColor);
}

}  // namespace holdout
