#include "menus/resource_loading.h"

#include <algorithm>

#include "scene/schema.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {
namespace {

// Of the gap between the bar and its target, this much is left after each frame.
constexpr float kGapKept = 0.3f;

}  // namespace

void ResourceLoading::Describe(Schema<ResourceLoading>& schema) {
  schema.Field("SliderImage", &ResourceLoading::SliderImage);
  schema.Field("SliderText", &ResourceLoading::SliderText);
}

void ResourceLoading::Init() {
  target = 0;
  if (SliderImage) SliderImage->SetFillAmount(0);
  hasInit = true;
}

void ResourceLoading::SetSliderImage(float curr, float total) { target = curr / total; }

void ResourceLoading::SetSliderText(const std::string& text) {
  if (SliderText) SliderText->SetText(text);
}

void ResourceLoading::Update() {
  if (!SliderImage) return;
  const float goal = std::min(target, 1.0f);
  const float fill = SliderImage->FillAmount();
  SliderImage->SetFillAmount(goal - (goal - fill) * kGapKept);
}

}  // namespace holdout
