#pragma once

#include <string>

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Image;
class Text;
template <class C>
class Schema;

/// The boot screen's widgets: a filled bar and a line of text.
class ResourceLoadingView final : public MenuViewBase {
 public:
  static void Describe(Schema<ResourceLoadingView>& schema);

  Ref<Image> SliderImage;
  Ref<Text> SliderText;
};

/// The boot screen of the main scene, screen 5: a bar that fills while the game starts up, and a line
/// of text under it.
class ResourceLoading final : public MenuBase {
 public:
  static void Describe(Schema<ResourceLoading>& schema);

  /// Run each time the screen is shown.
  void Init() override;
  /// The bar heads for curr / total; a target above 1 shows a full bar.
  void SetSliderImage(float curr, float total);
  void SetSliderText(const std::string& text);
  float Target() const { return currPrecent; }

  Ref<ResourceLoadingView> view;
  float currPrecent = 0;

 protected:
  void Update() override;
};

}  // namespace holdout
