#pragma once

#include <memory>

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"
#include "ui/pointer_handlers.h"

namespace holdout {

class Graphic;
struct Sprite;
template <class C>
class Schema;

/// How a selectable shows that it is pressed, hovered or disabled. Named apart from the state
/// machines' transitions, which share the namespace.
enum class SelectableTransition { None, ColorTint, SpriteSwap };

template <>
struct EnumNames<SelectableTransition> {
  static constexpr EnumName<SelectableTransition> kNames[] = {
      {"None", SelectableTransition::None},
      {"ColorTint", SelectableTransition::ColorTint},
      {"SpriteSwap", SelectableTransition::SpriteSwap}};
};

/// The tints of a selectable's looks.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  float fadeDuration = 0.1f;
};

/// A widget that the pointer can press and the event system can select: the base of buttons, sliders
/// and input fields. It looks pressed while the pointer is held on it.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  static void Describe(Schema<Selectable>& schema);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  SelectableTransition GetTransition() const { return transition_; }
  void SetTransition(SelectableTransition transition) { transition_ = transition; }
  ColorBlock Colors() const;
  void SetColors(const ColorBlock& colors);
  void SetPressedSprite(std::shared_ptr<Sprite> sprite) { pressedSprite_ = std::move(sprite); }

  State CurrentState() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Shows the look of the present state; `instant` skips the fade.
  void ApplyState(bool instant);

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_{};
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  // One member each, so that content can set them by name.
  Color normalColor_ = ColorBlock{}.normal;
  Color highlightedColor_ = ColorBlock{}.highlighted;
  Color pressedColor_ = ColorBlock{}.pressed;
  Color selectedColor_ = ColorBlock{}.selected;
  Color disabledColor_ = ColorBlock{}.disabled;
  float colorMultiplier_ = ColorBlock{}.multiplier;
  float fadeDuration_ = ColorBlock{}.fadeDuration;
  std::shared_ptr<Sprite> pressedSprite_{};
  std::shared_ptr<Sprite> normalSprite_{};  // the target's sprite before any swap

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
  State shownState_ = State::Normal;
  Color fadeFrom_{};
  Color fadeTo_{};
  float fadeTime_ = 0;  // unscaled seconds into the fade
};

}  // namespace holdout
