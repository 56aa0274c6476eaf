/*
 * Registers the clip loader and both sound component types, so it must run before content that
 * uses them loads.
 */
#include "audio/audio_components.h"

#include "audio/audio_clip.h"
#include "audio/audio_listener.h"
#include "audio/audio_source.h"
#include "scene/schema.h"

namespace holdout {

void RegisterAudioComponents() {
  AudioClip::RegisterLoader();
  ComponentTypes::Register<AudioSource>("AudioSource");
  ComponentTypes::Register<AudioListener>("AudioListener");
}

}  // namespace holdout
