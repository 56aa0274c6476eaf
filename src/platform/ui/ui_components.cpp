/*
 * Registers the interface component classes under the names by which content refers to them.
 */
#include "ui/ui_components.h"

#include "scene/schema.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/click_sound.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace holdout {

// The strings are the lookup names, so changing one breaks content that uses it. Selectable is not
// registered here by itself; Slider, for one, brings in its fields through Inherit.
void RegisterUiComponents() {
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<RectMask>("RectMask");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Button>("Button");
  ComponentTypes::Register<Slider>("Slider");
  ComponentTypes::Register<ScrollRect>("ScrollRect");
  ComponentTypes::Register<GridLayout>("GridLayout");
  ComponentTypes::Register<InputField>("InputField");
  ComponentTypes::Register<ClickSound>("ClickSound");
}

}  // namespace holdout
