#include "flow/hud/game_ui_manager.h"

#include "flow/hud/game_scene_ui_view.h"
#include "player/player.h"
#include "scene/schema.h"

namespace holdout {

void GameUIManager::Describe(Schema<GameUIManager>& schema) {
  schema.Field("View", &GameUIManager::View);
  schema.Field("Joy", &GameUIManager::Joy);
  schema.Field("Bar", &GameUIManager::Bar);
}

}  // namespace holdout
