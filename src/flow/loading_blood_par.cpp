/*
 * Animates the loading bar: two images leapfrog to form an endless strip running left, while the
 * slider is placed between two end points by `process`, which the loading controller sets. Each
 * physics step uses all the node references, so content must set every one.
 */
#include "flow/loading_blood_par.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// Interface units the strip runs left each physics step.
constexpr float kStripStep = 10;

}  // namespace

void LoadingBLoodPar::Describe(Schema<LoadingBLoodPar>& schema) {
  schema.Field("LeftImage", &LoadingBLoodPar::LeftImage);
  schema.Field("RightImage", &LoadingBLoodPar::RightImage);
  schema.Field("LeavePoint", &LoadingBLoodPar::LeavePoint);
  schema.Field("StartPoint", &LoadingBLoodPar::StartPoint);
  schema.Field("EndPoint", &LoadingBLoodPar::EndPoint);
  schema.Field("Slider", &LoadingBLoodPar::Slider);
  schema.Field("deltaX", &LoadingBLoodPar::deltaX);
  schema.Field("canvasTranform", &LoadingBLoodPar::canvasTranform);
}

void LoadingBLoodPar::FixedUpdate() {
  // Positions here are in world space, so interface units are multiplied by the canvas scale: at
  // scale 0.5 a step of 10 moves the strip by 5.
  const float s = canvasTranform->LossyScale().x;
  const Vec3 step(kStripStep * s, 0, 0);
  LeftImage->SetPosition(LeftImage->Position() - step);
  RightImage->SetPosition(RightImage->Position() - step);
  const float leave = LeavePoint->Position().x;
  const Vec3 behind(deltaX * s, 0, 0);
  // An image past the leave point jumps to deltaX behind the other one. Both have already moved
  // this step, so the spacing stays exact.
  if (LeftImage->Position().x < leave) LeftImage->SetPosition(RightImage->Position() + behind);
  if (RightImage->Position().x < leave) RightImage->SetPosition(LeftImage->Position() + behind);
  const Vec3 start = StartPoint->Position();
  // A process of 0 puts the slider on the start point, 0.5 halfway and 1 on the end point; values
  // are not clamped here.
  Slider->SetPosition(start + (EndPoint->Position() - start) * process);
}

}  // namespace holdout
