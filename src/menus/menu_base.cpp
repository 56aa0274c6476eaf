#include "menus/menu_base.h"

#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "menus/ugui_press_event_trigger.h"
#include "scene/engine.h"
#include "ui/button.h"

namespace holdout {

void MenuBase::PlayClickAudio() {
  MyAudioManager* audio = MyAudioManager::Instance();
  if (!audio) return;
  audio->Play(AudioName::GetAudioByIndex(AudioName::UIClick, 1), Engine::Get().FindRoot("Global"), false,
              false);
}

void MenuBase::AddButton(Node* go, std::function<void()> call) {
  if (!go) return;
  if (!go->GetComponent<Button>()) {
    Button* button = go->AddComponent<Button>();
    ColorBlock colors = button->Colors();
    colors.pressed = colors.disabled = colors.highlighted = Color{1, 1, 1, 1};
    button->SetColors(colors);
  }
  auto* trigger = go->GetComponent<UGUIPressEventTrigger>();
  if (!trigger) trigger = go->AddComponent<UGUIPressEventTrigger>();
  trigger->onPointUp.AddListener(std::move(call));
}

}  // namespace holdout
