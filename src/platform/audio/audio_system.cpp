/*
 * Shares a fixed number of voices among the active sources and drives OpenAL, or runs without a
 * device and only keeps count. Each frame BeginFrame lets the sources advance their positions by
 * real time, then EndFrame lets them claim voices through Start and refresh them through Apply. A
 * voice number is an index into both voices_ and the device's sources, so the two must keep the
 * same size. current_ points to the one living system, through which sources, listeners and clips
 * find it.
 */
#include "audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/time.h"

namespace holdout {

/// The OpenAL device, its context, one source for each voice and one buffer for each clip heard.
struct AudioSystem::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> sources;
  std::unordered_map<uint64_t, ALuint> buffers;  // by clip id

  ~Device() {
    if (!sources.empty()) {
      alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
      // A buffer still attached to a source cannot be deleted, so the sources let go of theirs and
      // are deleted first.
      for (ALuint source : sources) alSourcei(source, AL_BUFFER, 0);
      alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    }
    for (const auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
    // A current context cannot be destroyed, and the device closes only after its context is gone.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // Uploads a clip the first time it is heard and reuses the buffer later. Returns 0 when the
  // upload fails and keeps nothing, so the next call tries again.
  ALuint Buffer(const AudioClip& clip) {
    if (const auto found = buffers.find(clip.Id()); found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip.Id(), buffer);
    return buffer;
  }

  /// Opens the default device with up to `voices` sources; null when there is no device.
  static std::unique_ptr<Device> Open(int voices) {
    auto opened = std::make_unique<Device>();
    opened->device = alcOpenDevice(nullptr);
    // On the early returns the destructor cleans up whatever was opened so far.
    if (!opened->device) return nullptr;
    opened->context = alcCreateContext(opened->device, nullptr);
    if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
    // Distance plays no part: the pan alone places a sound.
    alDistanceModel(AL_NONE);
    alGetError();
    for (int i = 0; i < voices; ++i) {
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;  // the device has fewer; they are all there is
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      opened->sources.push_back(source);
    }
    if (opened->sources.empty()) return nullptr;
    return opened;
  }
};

AudioSystem::AudioSystem(Options options) {
  if (current_) throw std::logic_error("only one audio system at a time");
  const int voices = std::max(1, options.voices);
  if (options.output == Output::Auto) device_ = Device::Open(voices);
  // With a device the count follows the sources it gave, which may be fewer than asked for: 32
  // wanted and 16 given make 16 voices.
  voices_.assign(device_ ? device_->sources.size() : static_cast<size_t>(voices), false);
  Log::Info(device_ ? fmt::format("sound: {} voices on \"{}\"", voices_.size(),
                                  alcGetString(device_->device, ALC_DEVICE_SPECIFIER))
                    : fmt::format("sound: silent, {} voices", voices_.size()));
  current_ = this;
}

AudioSystem::~AudioSystem() {
  // Sources outlive the system when the engine goes after it: they keep their state and lose voices.
  for (AudioSource* source : active_)
    if (source) {
      // With active_ cleared a source can be listed again by a later system; voice -1 keeps a
      // later Release from touching a voice that is gone.
      source->active_ = false;
      source->main_.voice = -1;
      for (AudioPlayback& shot : source->oneShots_) shot.voice = -1;
    }
  active_.clear();
  if (Engine::Exists()) Engine::Get().RemoveSystem(*this);
  current_ = nullptr;
  device_.reset();
}

int AudioSystem::VoicesInUse() const { return static_cast<int>(std::ranges::count(voices_, true)); }

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (AudioSource* source : active_)
    if (source) {
      // On resuming, a source that was paused by itself stays held.
      PauseVoice(source->main_, paused || source->paused_);
      for (const AudioPlayback& shot : source->oneShots_) PauseVoice(shot, paused || source->paused_);
    }
}

float AudioSystem::ListenerX() const { return listener_ ? listener_->Position().x : 0.0f; }

void AudioSystem::BeginFrame() {
  if (paused_) return;
  const double seconds = Time::UnscaledDeltaTime();
  for (AudioSource* source : active_)
    if (source) source->Advance(*this, seconds);
}

void AudioSystem::EndFrame() {
  for (AudioSource* source : active_)
    if (source) source->Sync(*this);
  if (compact_) {
    std::erase(active_, nullptr);
    compact_ = false;
  }
}

void AudioSystem::ForgetClip(uint64_t clipId) {
  // Without a device there are no buffers; once the system is gone, its device has deleted them.
  if (!current_ || !current_->device_) return;
  auto& buffers = current_->device_->buffers;
  if (const auto found = buffers.find(clipId); found != buffers.end()) {
    alDeleteBuffers(1, &found->second);
    buffers.erase(found);
  }
}

void AudioSystem::Activate(AudioSource& source) {
  if (source.active_) return;
  source.active_ = true;
  active_.push_back(&source);
}

void AudioSystem::Deactivate(AudioSource& source) {
  if (!source.active_) return;
  source.active_ = false;
  // Advance gets here while BeginFrame walks active_, so the slot is emptied, not erased, to keep
  // that loop's iterators valid.
  if (const auto found = std::ranges::find(active_, &source); found != active_.end()) *found = nullptr;
  compact_ = true;
}

bool AudioSystem::Start(AudioPlayback& playback, bool paused) {
  // Set even when no voice is found, so Sync offers a sound that does not loop only once.
  playback.offered = true;
  const auto free = std::ranges::find(voices_, false);
  if (free == voices_.end()) return false;
  const int voice = static_cast<int>(free - voices_.begin());
  if (device_) {
    const ALuint buffer = device_->Buffer(*playback.clip);
    // The voice is marked taken only further down, so it stays free when this fails.
    if (!buffer) return false;
    const ALuint source = device_->sources[static_cast<size_t>(voice)];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    // A loop that gets a voice late joins at the position its source has counted so far.
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(playback.position));
    if (paused)
      alSourcePause(source);
    else
      alSourcePlay(source);
  }
  *free = true;
  playback.voice = voice;
  return true;
}

void AudioSystem::Release(AudioPlayback& playback) {
  if (playback.voice < 0) return;
  if (device_) {
    const ALuint source = device_->sources[static_cast<size_t>(playback.voice)];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  }
  voices_[static_cast<size_t>(playback.voice)] = false;
  playback.voice = -1;
}

void AudioSystem::Apply(const AudioPlayback& playback, float gain, float pitch, float pan) {
  if (playback.voice < 0 || !device_) return;
  const ALuint source = device_->sources[static_cast<size_t>(playback.voice)];
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  // A mono sound is placed on a half circle in front of the listener: -1 hard left, 1 hard right.
  const float angle = std::clamp(pan, -1.0f, 1.0f) * 1.5707964f;
  // Pan 0 gives (0, 0, -1), straight ahead; pan 0.5 gives about (0.71, 0, -0.71); pan 1 gives (1,
  // 0, 0). The distance stays 1.
  alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
}

void AudioSystem::PauseVoice(const AudioPlayback& playback, bool paused) {
  if (playback.voice < 0 || !device_) return;
  const ALuint source = device_->sources[static_cast<size_t>(playback.voice)];
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Acts only on the matching state: alSourcePlay on a playing source would start it over, and on
  // a stopped one would replay a finished sound.
  if (paused && state == AL_PLAYING) alSourcePause(source);
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

}  // namespace holdout
