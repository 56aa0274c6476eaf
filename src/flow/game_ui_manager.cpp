/*
 * Gives the HUD's controller an empty schema, binding no members.
 */
#include "flow/game_ui_manager.h"

#include "scene/schema.h"

namespace holdout {

void GameUIManager::Describe(Schema<GameUIManager>&) {}

}  // namespace holdout
