#include "flow/game_scene_manager.h"

#include "scene/schema.h"

namespace holdout {

void GameSceneManager::Describe(Schema<GameSceneManager>&) {}

}  // namespace holdout
