#include "flow/game_scene_manager.h"

#include "flow/game_manager.h"
#include "framework/game_resources_manager.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void GameSceneManager::Describe(Schema<GameSceneManager>&) {}

void GameSceneManager::Init() {
  if (isInit) return;
  isInit = true;
  Node* level = GameResourcesManager::Instance()->GetLevelGo();
  if (!level) {
    // Without its level the game scene is an empty stage: back to the menus.
    Log::Error("GameSceneManager: no level to mount");
    GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
    return;
  }
  level->SetParent(&GetNode(), false);
  level->SetPosition(Vec3(0, 0, 0));
}

}  // namespace holdout
