#include "menus/menu_base.h"

#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "scene/engine.h"

namespace holdout {

void MenuBase::PlayClickAudio() {
  MyAudioManager* audio = MyAudioManager::Instance();
  if (!audio) return;
  audio->Play(AudioName::GetAudioByIndex(AudioName::UIClick, 1), Engine::Get().FindRoot("Global"), false,
              false);
}

}  // namespace holdout
