/*
 * Eases a loading bar towards the share last given to SetSliderImage, one step each frame, and
 * passes the caption straight to its text.
 */
#include "menus/resource_loading.h"

#include "scene/schema.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {
namespace {

// Of the gap between the bar and its target, this much is left after each frame.
constexpr float kGapKept = 0.3f;

}  // namespace

void ResourceLoadingView::Describe(Schema<ResourceLoadingView>& schema) {
  schema.Field("SliderImage", &ResourceLoadingView::SliderImage)
      .Field("SliderText", &ResourceLoadingView::SliderText);
}

void ResourceLoading::Describe(Schema<ResourceLoading>& schema) {
  schema.Field("view", &ResourceLoading::view);
}

void ResourceLoading::Init() {
  if (!view) view = GetComponent<ResourceLoadingView>();
  if (view) view->InitView();
}

// Only the target is stored; Update moves the bar. `total` must not be zero: 3 of 12 gives 0.25.
void ResourceLoading::SetSliderImage(float curr, float total) { currPrecent = curr / total; }

void ResourceLoading::SetSliderText(const std::string& text) {
  if (view && view->SliderText) view->SliderText->SetText(text);
}

void ResourceLoading::Update() {
  if (!view || !view->SliderImage) return;
  Image& bar = *view->SliderImage;
  // From 0 towards 0.5 the bar goes to 0.35, then 0.455.
  bar.SetFillAmount(currPrecent + kGapKept * (bar.FillAmount() - currPrecent));
}

}  // namespace holdout
