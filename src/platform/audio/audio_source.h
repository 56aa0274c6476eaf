#pragma once

#include <memory>
#include <vector>

#include "audio/audio_system.h"
#include "scene/component.h"

namespace holdout {

class AudioClip;
template <class C>
class Schema;

/// A component that plays a clip at its node, with volume, pitch, loop and pan, and one-shots over it.
class AudioSource final : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Takes effect at the next Play; the sound that plays goes on.
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  /// -1 is fully left, 1 fully right; for the two-dimensional part of the sound.
  float PanStereo() const { return panStereo_; }
  void SetPanStereo(float pan);
  /// 0 is two-dimensional; 1 pans by the x offset from the listener. Between them, a mix.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  /// Kept for content that sets it; there are no reverb zones.
  float ReverbZoneMix() const { return reverbZoneMix_; }
  void SetReverbZoneMix(float mix) { reverbZoneMix_ = mix; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Plays the clip from the play position: from the start, or where Pause left it. Playing again
  /// while it plays starts it over.
  void Play();
  /// Plays `clip` once over whatever this source plays, at `volumeScale` of its volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Ends the clip and the one-shots; the play position goes back to the start.
  void Stop();
  /// Playing and not paused, the clip or a one-shot.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  /// Seconds into the clip.
  float PlayPosition() const;
  /// The pan heard now, with the spatial part taken from the listener.
  float EffectivePan() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  /// Moves the sounds on by `seconds` of real time; ends those that ran out.
  void Advance(AudioSystem& system, double seconds);
  /// Gives the playbacks voices and sends them the current settings.
  void Sync(AudioSystem& system);
  void ReleaseMain();
  void ReleaseAll();
  bool HasPlayback() const { return playing_ || !oneShots_.empty(); }
  float EffectivePitch() const;
  void Activate();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  float panStereo_ = 0;
  float spatialBlend_ = 0;
  float reverbZoneMix_ = 1;
  bool playOnAwake_ = true;

  AudioPlayback main_;
  bool playing_ = false;  // main_ holds a clip that has not ended
  bool paused_ = false;
  double startPosition_ = 0;  // where the next Play begins
  std::vector<AudioPlayback> oneShots_;
  bool active_ = false;  // listed by the running system
};

}  // namespace holdout
