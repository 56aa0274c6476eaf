#pragma once

#include <string>

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Image;
class Text;
template <class C>
class Schema;

/// The boot loading screen of the main scene: a bar that fills while the game starts up, and a line
/// of text under it.
class ResourceLoading final : public MenuBase {
 public:
  static void Describe(Schema<ResourceLoading>& schema);

  void Init() override;
  /// The bar heads for curr / total; a target above 1 shows a full bar.
  void SetSliderImage(float curr, float total);
  void SetSliderText(const std::string& text);
  float Target() const { return target; }

  Ref<Image> SliderImage;
  Ref<Text> SliderText;

 protected:
  void Update() override;

 private:
  float target = 0;
};

}  // namespace holdout
