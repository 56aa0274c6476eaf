/*
 * Ties level objects to the main camera: its corners are worked out on request, its bounds are
 * scaled once at start, and the sniper overlay's parts are set to follow it. Nothing here is
 * refreshed by itself when the camera changes later.
 */
#include "flow/camera_view.h"

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "flow/sniper_view.h"
#include "framework/move_with.h"
#include "graphics/camera.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

// The size serves as half the view's height and, times the aspect, as half its width. At size 5
// and aspect 2 the corners lie 10 to each side, 5 up or down and 5 ahead.
std::array<Vec3, 4> CameraView::GetCorners() {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  const Node& eye = camera->GetNode();
  const Vec3 p = eye.Position();
  const Vec3 r = eye.Right();
  const Vec3 u = eye.Up();
  const Vec3 f = eye.Forward();
  const float s = camera->OrthographicSize();
  const float a = camera->Aspect();
  return {p - r * (a * s) + u * s + f * s, p + r * (a * s) + u * s + f * s, p - r * (a * s) - u * s + f * s,
          p + r * (a * s) - u * s + f * s};
}

void CameraObsView::Describe(Schema<CameraObsView>& schema) {
  schema.Field("Left", &CameraObsView::Left);
  schema.Field("Right", &CameraObsView::Right);
  schema.Field("Up", &CameraObsView::Up);
  schema.Field("Down", &CameraObsView::Down);
  schema.Field("StartSize", &CameraObsView::StartSize);
}

void CameraObsView::Start() {
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  // A zero StartSize would divide by zero below, so the bounds then keep their scale.
  if (!level || StartSize == 0) return;
  const float grow = level->DistanceCount * DataManager::BASECAMERASIZE / StartSize;
  GetNode().SetLocalScale(GetNode().LocalScale() * grow);
}

void SniperView::Describe(Schema<SniperView>& schema) {
  schema.Field("_followMask", &SniperView::_followMask);
  schema.Field("_aimComplete", &SniperView::_aimComplete);
  schema.Field("_followFront", &SniperView::_followFront);
  schema.Field("_followBack", &SniperView::_followBack);
}

void SniperView::Init() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Ref<Node> eye = camera->NodeRef();
  if (_aimComplete) _aimComplete->target = eye;
  if (_followMask) _followMask->target = eye;
  if (_followFront) _followFront->target = eye;
  if (_followBack) _followBack->target = eye;
}

}  // namespace holdout
