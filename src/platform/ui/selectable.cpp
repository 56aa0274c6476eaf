/*
 * Turns pointer and selection events into one of five states and shows that state on the target
 * graphic as a tint or a swapped sprite. The handlers only set flags and call ApplyState;
 * CurrentState derives the state from the flags, ApplyState records it and starts a fade, and
 * Update carries the fade on. Awake has to find the graphic and remember its sprite before a swap
 * can be undone.
 */
#include "ui/selectable.h"

#include <algorithm>

#include "graphics/sprite.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/event_system.h"
#include "ui/graphic.h"
#include "ui/image.h"

namespace holdout {

namespace {

// Alpha is scaled too, and the cap is at 1 only: a factor of 2 turns 0.78, 0.78, 0.78, 0.5 into
// opaque white.
Color Scaled(Color color, float factor) {
  return {std::min(1.0f, color.r * factor), std::min(1.0f, color.g * factor),
          std::min(1.0f, color.b * factor), std::min(1.0f, color.a * factor)};
}

Color Mix(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
  schema.Field("interactable", &Selectable::interactable_)
      .Field("transition", &Selectable::transition_)
      .Field("targetGraphic", &Selectable::targetGraphic_)
      .Field("normalColor", &Selectable::normalColor_)
      .Field("highlightedColor", &Selectable::highlightedColor_)
      .Field("pressedColor", &Selectable::pressedColor_)
      .Field("selectedColor", &Selectable::selectedColor_)
      .Field("disabledColor", &Selectable::disabledColor_)
      .Field("colorMultiplier", &Selectable::colorMultiplier_)
      .Field("fadeDuration", &Selectable::fadeDuration_)
      .Field("pressedSprite", &Selectable::pressedSprite_);
}

ColorBlock Selectable::Colors() const {
  return {normalColor_,   highlightedColor_, pressedColor_, selectedColor_,
          disabledColor_, colorMultiplier_,  fadeDuration_};
}

void Selectable::SetColors(const ColorBlock& colors) {
  normalColor_ = colors.normal;
  highlightedColor_ = colors.highlighted;
  pressedColor_ = colors.pressed;
  selectedColor_ = colors.selected;
  disabledColor_ = colors.disabled;
  colorMultiplier_ = colors.multiplier;
  fadeDuration_ = colors.fadeDuration;
  ApplyState(true);
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Goes after the change of interactable_, so that a state worked out during the deselection is
  // already Disabled.
  if (!interactable && EventSystem::Current() && EventSystem::Current()->SelectedObject() == &GetNode())
    EventSystem::Current()->SetSelected(nullptr);
  ApplyState(false);
}

// The order of the tests is the priority: a selected widget under the pointer shows Selected, not
// Highlighted. A press dragged off the widget stops showing Pressed, and shows it again if the
// pointer returns still held.
Selectable::State Selectable::CurrentState() const {
  if (!interactable_) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (selected_) return State::Selected;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetNode().GetComponent<Graphic>();
  if (auto* image = dynamic_cast<Image*>(targetGraphic_.Get())) normalSprite_ = image->GetSprite();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // Without this reset, a widget disabled while held would come back looking pressed.
  pointerDown_ = pointerInside_ = selected_ = false;
  ApplyState(true);
}

void Selectable::Update() {
  // Catches state changes that did not pass through ApplyState, such as a subclass writing
  // interactable_ directly.
  if (CurrentState() != shownState_) ApplyState(false);
  Graphic* target = targetGraphic_.Get();
  if (!target || transition_ != SelectableTransition::ColorTint || fadeTime_ >= fadeDuration_) return;
  fadeTime_ += Time::UnscaledDeltaTime();
  target->SetTint(Mix(fadeFrom_, fadeTo_, fadeDuration_ > 0 ? fadeTime_ / fadeDuration_ : 1));
}

void Selectable::ApplyState(bool instant) {
  // Recorded even without a target, or Update would call ApplyState again each frame.
  shownState_ = CurrentState();
  Graphic* target = targetGraphic_.Get();
  if (!target) return;
  if (transition_ == SelectableTransition::ColorTint) {
    // Indexed by State, so the entries must keep the order of that enum.
    constexpr Color ColorBlock::*kColor[] = {&ColorBlock::normal, &ColorBlock::highlighted,
                                             &ColorBlock::pressed, &ColorBlock::selected,
                                             &ColorBlock::disabled};
    const ColorBlock colors = Colors();
    // Starting from the tint now on screen keeps a fade that interrupts another from jumping.
    fadeFrom_ = target->Tint();
    fadeTo_ = Scaled(colors.*kColor[static_cast<int>(shownState_)], colorMultiplier_);
    fadeTime_ = 0;
    if (instant || fadeDuration_ <= 0) {
      // Marks the fade as finished, so Update leaves the tint alone.
      fadeTime_ = fadeDuration_;
      target->SetTint(fadeTo_);
    }
  } else if (transition_ == SelectableTransition::SpriteSwap) {
    // Only Pressed has a sprite of its own; the other states, and Pressed without one, get
    // normalSprite_.
    if (auto* image = dynamic_cast<Image*>(target))
      image->SetSprite(shownState_ == State::Pressed && pressedSprite_ ? pressedSprite_ : normalSprite_);
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (interactable_ && EventSystem::Current()) EventSystem::Current()->SetSelected(&GetNode());
  // Set even when not interactable, so a widget enabled while held shows Pressed at once.
  pointerDown_ = true;
  ApplyState(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pointerDown_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  pointerInside_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
  pointerInside_ = false;
  ApplyState(false);
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyState(false);
}

}  // namespace holdout
