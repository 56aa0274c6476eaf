/*
 * Gives menus their shared button handling: binding clicks, playing the click sound, and switching
 * a button's pressed, enabled and animated states. Clicks are bound to the UGUIPressEventTrigger
 * on the node, while Button sits beside it as the widget, so enabling or disabling has to reach
 * both.
 */
#include "menus/menu_base.h"

#include "animation/animator.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ugui_press_event_trigger.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "ui/button.h"

namespace holdout {
namespace {

constexpr const char* kClickBool = "Click";

void SetClickBool(Node* btn, bool value) {
  if (!btn) return;
  if (auto* animator = btn->GetComponent<Animator>()) animator->SetBool(kClickBool, value);
}

}  // namespace

// Existing components are reused, but the callback is added to those already there: binding a node
// twice runs both. A null node is ignored, so callers can pass unset widgets.
void MenuBase::AddButton(Node* go, std::function<void()> call) {
  if (!go) return;
  if (!go->GetComponent<Button>()) {
    // The press component shows the pressed picture; the widget itself keeps its colour.
    auto* button = go->AddComponent<Button>();
    ColorBlock colors = button->Colors();
    // White leaves the picture's colour unchanged in these states. A Button already on the node
    // keeps its own colours.
    colors.pressed = colors.disabled = colors.highlighted = Color{1, 1, 1, 1};
    button->SetColors(colors);
  }
  auto* press = go->GetComponent<UGUIPressEventTrigger>();
  if (!press) press = go->AddComponent<UGUIPressEventTrigger>();
  press->onPointUp.AddListener(std::move(call));
}

void MenuBase::PlayClickAudio() {
  MyAudioManager* audio = MyAudioManager::Instance();
  if (!audio) return;
  audio->Play(AudioName::GetAudioByIndex(AudioName::UIClick, 1), Engine::Get().FindRoot("Global"), true,
              false);
}

void MenuBase::SetButtonClick(Node* button) {
  auto* press = button ? button->GetComponent<UGUIPressEventTrigger>() : nullptr;
  // A null node and a node without the press component are reported alike.
  if (!press) return Qeth_Debug::LogError("SetButtonClick get UGUIPressEventTrigger fault");
  press->SetButtonClick();
}

void MenuBase::SetButtonUnclick(Node* button) {
  auto* press = button ? button->GetComponent<UGUIPressEventTrigger>() : nullptr;
  if (!press) return Qeth_Debug::LogError("SetButtonUnclick get UGUIPressEventTrigger fault");
  press->SetButtonUnclick();
}

// Either component may be missing; whichever is there is switched off. SetButtonClickable undoes
// both.
void MenuBase::SetButtonCantClick(Node* go) {
  if (!go) return;
  if (auto* button = go->GetComponent<Button>()) button->SetInteractable(false);
  if (auto* press = go->GetComponent<UGUIPressEventTrigger>()) press->SetClickable(false);
}

void MenuBase::SetButtonClickable(Node* go) {
  if (!go) return;
  if (auto* button = go->GetComponent<Button>()) button->SetInteractable(true);
  if (auto* press = go->GetComponent<UGUIPressEventTrigger>()) press->SetClickable(true);
}

// The flag stays set until PlayExitClickAnima clears it; a node without an Animator is left alone.
void MenuBase::PlayClickAnima(Node* btn) { SetClickBool(btn, true); }

void MenuBase::PlayExitClickAnima(Node* btn) { SetClickBool(btn, false); }

}  // namespace holdout
