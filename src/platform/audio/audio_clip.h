#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace holdout {

/// A sound held in memory: 16-bit samples, interleaved by channel. Its length is known whether or not
/// a device plays it.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Reads a RIFF WAVE file of integer (8, 16, 24 or 32 bits) or float (32 bits) samples. Throws a
  /// std::runtime_error that says what is wrong with the file.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
  /// Makes clips loadable as resources from ".wav" files.
  static void RegisterLoader();

  /// The file name without folder or extension.
  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  /// Sample frames: one sample of each channel.
  int64_t Frames() const { return channels_ ? static_cast<int64_t>(samples_.size()) / channels_ : 0; }
  /// Seconds at pitch 1.
  float Length() const;
  const std::vector<int16_t>& Samples() const { return samples_; }
  /// Tells clips apart for the device, which keeps one buffer for each; never reused.
  uint64_t Id() const { return id_; }

 private:
  std::string name_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  std::vector<int16_t> samples_;
  uint64_t id_ = 0;
};

}  // namespace holdout
