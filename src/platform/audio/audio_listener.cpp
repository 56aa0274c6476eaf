/*
 * Hands this component's node to the current audio system as listener while enabled, and passes
 * application pauses on to it.
 */
#include "audio/audio_listener.h"

#include "audio/audio_system.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void AudioListener::Describe(Schema<AudioListener>&) {}

void AudioListener::OnEnable() {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListener(NodeRef());
}

void AudioListener::OnDisable() {
  AudioSystem* system = AudioSystem::Current();
  // Another listener may have taken over since; that one stays.
  if (system && system->Listener() == &GetNode()) system->SetListener(nullptr);
}

void AudioListener::OnApplicationPause(bool paused) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(paused);
}

}  // namespace holdout
