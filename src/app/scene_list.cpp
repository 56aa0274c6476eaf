/*
 * Fixes the scenes' indices by their order; index 0 starts the game.
 */
#include "app/scene_list.h"

namespace holdout {

std::vector<std::string> SceneList() {
  return {"Scenes/MainScene", "Scenes/LoadingScene", "Scenes/GameScene"};
}

}  // namespace holdout
