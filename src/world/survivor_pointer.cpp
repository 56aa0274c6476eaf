/*
 * Keeps the arrow centred on the camera and turned along the line between camera and survivor, and
 * the near marker on the survivor's follow point. SetNear and SetFar choose which one is visible.
 */
#include "world/survivor_pointer.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "graphics/camera.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/survivor_base.h"

namespace holdout {

void SurvivorPointer::Describe(Schema<SurvivorPointer>& schema) {
  schema.Field("UIPointer", &SurvivorPointer::UIPointer)
      .Field("FollowPointer", &SurvivorPointer::FollowPointer)
      .Field("Survivor", &SurvivorPointer::Survivor);
  schema.Event("SetNear", &SurvivorPointer::SetNear).Event("SetFar", &SurvivorPointer::SetFar);
}

void SurvivorPointer::Update() {
  const Camera* camera = Camera::Main();
  if (!_isShow || !camera) return;
  const Vec3 eye = camera->GetNode().Position();
  const Vec3 here = UIPointer->Position();
  UIPointer->SetPosition({eye.x, eye.y, here.z});
  const Vec3 centre = Survivor->_weightPoint->Position();
  const Vec3 toCamera = Normalized(eye - centre);
  // Clamping stops rounding from pushing the dot product past 1, where acos gives NaN. acos yields
  // only 0 to 180, so the sign comes from the side: a camera level with the survivor and directly
  // to its right gives -90.
  float angle = glm::degrees(std::acos(std::clamp(glm::dot(Vec3(0, 1, 0), toCamera), -1.0f, 1.0f)));
  if (eye.x > centre.x) angle = -angle;
  const Vec3 euler = UIPointer->Euler();
  UIPointer->SetEuler({euler.x, euler.y, angle});
  FollowPointer->SetPosition(Survivor->PointerFollowPoint->Position());
}

// Showing only resumes the updates; a node appears when SetNear or SetFar is called.
void SurvivorPointer::SetShow(bool isShow) {
  _isShow = isShow;
  if (isShow) return;
  UIPointer->SetActive(false);
  FollowPointer->SetActive(false);
}

void SurvivorPointer::SetNear() {
  UIPointer->SetActive(false);
  FollowPointer->SetActive(true);
}

void SurvivorPointer::SetFar() {
  UIPointer->SetActive(true);
  FollowPointer->SetActive(false);
}

}  // namespace holdout
