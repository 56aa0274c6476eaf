/*
 * Keeps the shared list of enabled cameras and converts between world units and screen pixels.
 * Cameras enter and leave the list as they are enabled, disabled and destroyed, while AllEnabled
 * and Main filter it afresh on each call, since a listed camera may be inactive or waiting to be
 * destroyed. The conversions rest on PixelRect and PixelsPerUnit, which ask for the current screen
 * size, so their results hold only until that size changes.
 */
#include "graphics/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "graphics/display.h"
#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// Never destroyed, so that a camera outliving it at exit can still leave it.
std::vector<Camera*>& EnabledCameras() {
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize_);
  schema.Field("backgroundColor", &Camera::backgroundColor_);
  schema.Field("depth", &Camera::depth_);
  schema.Field("clearBackground", &Camera::clear_);
  schema.Field("cullingMask", &Camera::cullingMask_);
}

uint64_t Camera::NextOrder() {
  static uint64_t next = 0;
  return ++next;
}

Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
  // A camera listed twice would be drawn twice in a frame.
  if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end())
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<Camera*> cameras;
  for (Camera* camera : EnabledCameras())
    if (camera->IsActiveAndEnabled() && !camera->DestroyPending()) cameras.push_back(camera);
  // std::sort does not keep equal elements in place, so order_ settles equal depths and the
  // drawing order stays the same from frame to frame.
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
  });
  return cameras;
}

Camera* Camera::Main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (!camera->IsActiveAndEnabled() || camera->DestroyPending()) continue;
    // Compared by order_ and not by place in the list, because disabling and enabling a camera
    // moves it to the end.
    if (!first || camera->order_ < first->order_) first = camera;
    if (camera->GetNode().Tag() == "MainCamera" && (!tagged || camera->order_ < tagged->order_))
      tagged = camera;
  }
  return tagged ? tagged : first;
}

Rect Camera::PixelRect() const {
  const Vec2 screen = Display::ScreenSize();
  return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.width * screen.x,
          viewport_.height * screen.y};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
  // A size of 5 on a view 720 pixels high gives 720 / 10 = 72 pixels per unit. Size 0 gives 0,
  // which ScreenToWorldPoint tests for.
  return orthographicSize_ != 0 ? PixelRect().height / (2 * orthographicSize_) : 0.0f;
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Node& node = GetNode();
  // The view follows the camera's place and turn; its scale does not zoom it.
  const Mat4 pose = glm::translate(Mat4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
  const Rect pixels = PixelRect();
  const float unit = PixelsPerUnit();
  // Read from right to left: the inverse pose brings a point into camera space, then it is scaled
  // and moved to the view's centre. At 72 pixels per unit on a full 1280 by 720 screen, a point
  // one unit to the right lands at x = 640 + 72 = 712. z is not scaled and stays in world units.
  const Mat4 toPixels = glm::scale(glm::translate(Mat4(1.0f), Vec3(pixels.Center(), 0)), Vec3(unit, unit, 1));
  return toPixels * glm::inverse(pose);
}

Rect Camera::WorldRect() const {
  const Rect pixels = PixelRect();
  const Vec2 corners[4] = {pixels.Min(), {pixels.Right(), pixels.y}, pixels.Max(), {pixels.x, pixels.Top()}};
  Vec2 min{0, 0}, max{0, 0};
  for (int i = 0; i < 4; ++i) {
    const Vec2 world(ScreenToWorldPoint(Vec3(corners[i], 0)));
    // The first corner seeds both bounds; starting from zero would stretch the rectangle to the
    // world's origin.
    if (i == 0) min = max = world;
    min = glm::min(min, world);
    max = glm::max(max, world);
  }
  return Rect::FromMinMax(min, max);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Vec3(WorldToScreenMatrix() * Vec4(world, 1)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const float unit = PixelsPerUnit();
  // With no scale there is nothing to divide by, so every screen point maps to the camera's own
  // position.
  if (unit == 0) return GetNode().Position();
  const Rect pixels = PixelRect();
  // Undoes WorldToScreenMatrix step by step: x = 712 around a centre of 640 at 72 pixels per unit
  // is 1 unit, which is then turned and moved with the camera.
  const Vec3 local((screen.x - pixels.Center().x) / unit, (screen.y - pixels.Center().y) / unit, screen.z);
  return GetNode().Position() + GetNode().Rotation() * local;
}

}  // namespace holdout
