/*
 * Plays one main clip and a list of one-shots, keeping their time itself, so sounds run out on
 * schedule even without a device or a free voice. Play and PlayOneShot only record a playback and
 * list the source with the system. From then on the system calls Advance to move positions and end
 * finished sounds, and Sync to get voices and send gain, pitch and pan. Stopping, disabling or
 * destroying releases the voices and takes the source off the list.
 */
#include "audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_clip.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

/// The device takes no pitch of zero or below; such a sound all but stands still.
constexpr float kMinPitch = 0.01f;

/// Moves one playback on; false once a clip that does not loop has run out.
bool Step(AudioPlayback& playback, double seconds) {
  playback.position += seconds;
  const double length = playback.clip->Length();
  if (playback.position < length) return true;
  // Ending a loop of zero length also keeps fmod from dividing by zero. Otherwise the overshoot
  // carries over: 2.5 s into a 2 s loop becomes 0.5 s.
  if (!playback.loop || length <= 0) return false;
  playback.position = std::fmod(playback.position, length);
  return true;
}

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("panStereo", &AudioSource::panStereo_)
      .Field("spatialBlend", &AudioSource::spatialBlend_)
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix_)
      .Field("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPanStereo(float pan) { panStereo_ = std::clamp(pan, -1.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // The playback has its own copy of the flag; Sync passes the change to the device.
  if (playing_) main_.loop = loop;
}

void AudioSource::Play() {
  // A hidden source stays silent, as it would be stopped on hiding anyway.
  if (!clip_ || !IsActiveAndEnabled()) return;
  // Read before ReleaseMain clears main_. UnPause also lets held one-shots go on, as paused_
  // covers the whole source.
  const double start = paused_ && playing_ ? main_.position : startPosition_;
  UnPause();
  ReleaseMain();
  startPosition_ = 0;
  main_ = AudioPlayback{.clip = clip_, .position = start, .loop = loop_};
  playing_ = true;
  Activate();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  oneShots_.push_back(AudioPlayback{.clip = std::move(clip), .volume = std::max(0.0f, volumeScale)});
  Activate();
}

void AudioSource::Pause() {
  if (!HasPlayback() || paused_) return;
  paused_ = true;
  if (AudioSystem* system = AudioSystem::Current()) {
    system->PauseVoice(main_, true);
    for (const AudioPlayback& shot : oneShots_) system->PauseVoice(shot, true);
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // While the whole system is paused the voices stay held; its own SetPaused resumes them later,
  // since paused_ is already false.
  if (AudioSystem* system = AudioSystem::Current(); system && !system->Paused()) {
    system->PauseVoice(main_, false);
    for (const AudioPlayback& shot : oneShots_) system->PauseVoice(shot, false);
  }
}

void AudioSource::Stop() {
  ReleaseAll();
  paused_ = false;
  startPosition_ = 0;
}

bool AudioSource::IsPlaying() const { return HasPlayback() && !paused_; }

float AudioSource::PlayPosition() const {
  return static_cast<float>(playing_ ? main_.position : startPosition_);
}

float AudioSource::EffectivePan() const {
  float spatial = 0;
  if (spatialBlend_ > 0)
    if (const AudioSystem* system = AudioSystem::Current())
      spatial = std::clamp((GetNode().Position().x - system->ListenerX()) / system->PanRange(), -1.0f, 1.0f);
  // A source at x 3, a listener at 1 and a range of 4 give spatial 0.5; with panStereo_ -1 and a
  // blend of 0.5 the result is -0.25.
  return panStereo_ + (spatial - panStereo_) * spatialBlend_;
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// Used by both Advance and Sync, so the counted position keeps pace with what the device plays.
float AudioSource::EffectivePitch() const { return std::max(pitch_, kMinPitch); }

void AudioSource::Activate() {
  if (AudioSystem* system = AudioSystem::Current()) system->Activate(*this);
}

void AudioSource::ReleaseMain() {
  // The voice lets go of the clip's buffer before main_ lets go of the clip, whose destructor may
  // delete that buffer.
  if (AudioSystem* system = AudioSystem::Current()) system->Release(main_);
  main_ = {};
  playing_ = false;
}

void AudioSource::ReleaseAll() {
  AudioSystem* system = AudioSystem::Current();
  if (system) {
    system->Release(main_);
    for (AudioPlayback& shot : oneShots_) system->Release(shot);
    system->Deactivate(*this);
  }
  main_ = {};
  playing_ = false;
  oneShots_.clear();
}

void AudioSource::Advance(AudioSystem& system, double seconds) {
  if (paused_) return;
  const double step = seconds * EffectivePitch();
  if (playing_ && !Step(main_, step)) ReleaseMain();
  // Survivors slide down over ended shots in their order: if the second of three ends, the third
  // moves to index 1 and kept is 2.
  size_t kept = 0;
  for (size_t i = 0; i < oneShots_.size(); ++i) {
    if (!Step(oneShots_[i], step))
      system.Release(oneShots_[i]);
    else if (kept++ != i)
      oneShots_[kept - 1] = std::move(oneShots_[i]);
  }
  oneShots_.resize(kept);
  if (!HasPlayback()) system.Deactivate(*this);
}

void AudioSource::Sync(AudioSystem& system) {
  const float gain = mute_ ? 0.0f : volume_;
  const float pitch = EffectivePitch();
  const float pan = EffectivePan();
  const bool paused = paused_ || system.Paused();
  auto sync = [&](AudioPlayback& playback) {
    // A sound that found every voice taken stays dropped, but a loop comes back once one is free.
    if (playback.voice < 0 && (!playback.offered || playback.loop)) system.Start(playback, paused);
    system.Apply(playback, gain * playback.volume, pitch, pan);
  };
  if (playing_) sync(main_);
  for (AudioPlayback& shot : oneShots_) sync(shot);
}

}  // namespace holdout
