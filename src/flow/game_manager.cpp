#include "flow/game_manager.h"

#include "scene/schema.h"

namespace holdout {

void GameManager::Describe(Schema<GameManager>&) {}

}  // namespace holdout
