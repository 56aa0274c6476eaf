#include "flow/hud/game_scene_ui_view.h"

#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {

void GameSceneUIView::Describe(Schema<GameSceneUIView>& schema) {
  schema.Field("TotalSurvivorText", &GameSceneUIView::TotalSurvivorText)
      .Field("CurrSurvivorText", &GameSceneUIView::CurrSurvivorText);
}

}  // namespace holdout
