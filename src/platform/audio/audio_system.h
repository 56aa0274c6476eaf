#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/engine.h"
#include "scene/ref.h"

namespace holdout {

class AudioClip;
class AudioSource;
class Node;

/// One clip being heard from a source: the source's own clip or a one-shot over it.
struct AudioPlayback {
  std::shared_ptr<AudioClip> clip;
  float volume = 1;     // a one-shot's own factor; 1 for the main clip
  double position = 0;  // seconds into the clip
  bool loop = false;
  int voice = -1;        // the device voice carrying it, or none
  bool offered = false;  // a voice was looked for once: a sound that found none stays dropped
};

/// The sound device and its voices, driven by the frame loop. Without a device it runs silent and
/// still keeps time, so that a sound lasts its clip's length whether or not anyone hears it.
class AudioSystem final : public EngineSystem {
 public:
  enum class Output {
    Auto,    // the default device; silent when there is none
    Silent,  // no device at all
  };
  struct Options {
    Output output = Output::Auto;
    /// Sounds heard at once; a sound that finds every voice taken is dropped.
    int voices = 32;
  };

  explicit AudioSystem(Options options);
  AudioSystem() : AudioSystem(Options{}) {}
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The running system, or null.
  static AudioSystem* Current() { return current_; }

  /// A device was opened: sounds are mixed, though the device may still be one that plays nowhere.
  bool HasDevice() const { return device_ != nullptr; }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }
  int VoicesInUse() const;

  /// Holds every sound where it is, as while the application is in the background.
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

  /// Where spatial sounds are heard from; their pan follows their x offset from it.
  Ref<Node> Listener() const { return listener_; }
  void SetListener(Ref<Node> node) { listener_ = node; }
  /// The x offset at which a spatial sound is fully to one side.
  float PanRange() const { return panRange_; }
  void SetPanRange(float range) { panRange_ = range > 0 ? range : 1; }
  float ListenerX() const;

  void BeginFrame() override;
  void EndFrame() override;

  /// Called by a clip that is freed, so its device buffer goes with it.
  static void ForgetClip(uint64_t clipId);

 private:
  friend class AudioSource;
  struct Device;

  void Activate(AudioSource& source);
  void Deactivate(AudioSource& source);
  /// Finds a voice and starts the playback on it; false when every voice is taken.
  bool Start(AudioPlayback& playback, bool paused);
  void Release(AudioPlayback& playback);
  void Apply(const AudioPlayback& playback, float gain, float pitch, float pan);
  void PauseVoice(const AudioPlayback& playback, bool paused);

  static inline AudioSystem* current_ = nullptr;

  std::unique_ptr<Device> device_;
  std::vector<bool> voices_;          // in use
  std::vector<AudioSource*> active_;  // sources with something to play, in the order they began
  bool compact_ = false;              // entries of active_ were cleared
  bool paused_ = false;
  Ref<Node> listener_;
  float panRange_ = 15;
};

}  // namespace holdout
