/*
 * Mounts the preloaded level into the game scene and hands its parts to the camera. Init takes the
 * level node, places it under this manager, finds its view, points the followers at the main
 * camera, then starts the marker registry and moves the camera rig. A missing level, view or
 * registry ends the mounting early through Abandon, which asks for the main scene.
 */
#include "flow/game_scene_manager.h"

#include "flow/game_manager.h"
#include "flow/level_view.h"
#include "framework/game_resources_manager.h"
#include "framework/move_with.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/route_point_manager.h"
#include "world/spwan_point.h"

namespace holdout {

void GameSceneManager::Describe(Schema<GameSceneManager>&) {}

void LevelVIew::Describe(Schema<LevelVIew>& schema) {
  schema.Field("FollowPart", &LevelVIew::FollowPart);
  schema.Field("SpawnArea", &LevelVIew::SpawnArea);
}

// Looked up on first use and then kept; a failed lookup is logged and tried again at the next
// call.
RoutePointManager* LevelVIew::GetRoutePointManager() {
  if (!routePointManager) routePointManager = GetNode().GetComponentInChildren<RoutePointManager>();
  if (!routePointManager)
    Qeth_Debug::LogError("need set RoutePointManager in " + GetNode().Name() + " children");
  return routePointManager.Get();
}

void GameSceneManager::Abandon(const std::string& why) {
  Log::Error("level cannot be played: " + why + "; back to the main scene");
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
}

void GameSceneManager::Init() {
  if (isInit) return;
  // Set before the checks, so an abandoned mounting is not tried again.
  isInit = true;
  Node* level = GameResourcesManager::Instance()->GetLevelGo();
  if (!level) return Abandon("no level to mount");
  level->SetParent(&GetNode(), false);
  level->SetPosition(Vec3(0, 0, 0));
  _view = GetNode().GetComponentInChildren<LevelVIew>();
  if (!_view) return Abandon("the level " + level->Name() + " has no view at its root");

  Camera* camera = Camera::Main();
  for (const Ref<MoveWith>& follower : _view->FollowPart)
    if (follower && camera) follower->target = camera->NodeRef();

  RoutePointManager* markers = _view->GetRoutePointManager();
  if (!markers) return Abandon("the level " + level->Name() + " has no marker registry");
  markers->Init();
  Node* start = markers->GetPoint(RoutePointType::CameraStartPoint, 1);
  // Without a start point the rig stays where the game scene put it.
  Node* rig = camera ? camera->GetNode().Parent() : nullptr;
  // Moving the parent keeps the camera's own offset inside the rig.
  if (start && rig) rig->SetPosition(start->Position());
}

// Null until Init has found the level's view.
SpwanPoint* GameSceneManager::CameraArea() const { return _view ? _view->SpawnArea.Get() : nullptr; }

}  // namespace holdout
