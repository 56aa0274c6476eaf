/*
 * Turns RIFF WAVE bytes into clips of 16-bit samples. LoadWav reads the whole file and hands the
 * bytes to FromWav, which walks the chunks with a ByteReader, checks the format and converts
 * sample by sample through DecodeSample. Malformed input ends in a std::runtime_error, to which
 * LoadWav adds the path. Clips take their ids from one shared counter, and the destructor uses the
 * id to drop the device's buffer.
 */
#include "audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "audio/audio_system.h"
#include "resources/resources.h"

namespace holdout {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Atomic, so clips built on several threads still get different ids.
std::atomic<uint64_t> nextClipId{1};

/// Reads little-endian fields and says which one ran past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return offset_; }
  // Never wraps below zero, because Take checks before it moves and Skip stops at the end, so
  // offset_ stays at or below the size.
  size_t Remaining() const { return bytes_.size() - offset_; }
  void Skip(size_t count) { offset_ += std::min(count, Remaining()); }
  std::span<const uint8_t> Take(size_t count) {
    Need(count);
    const auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }
  uint32_t U32() {
    const auto b = Take(4);
    // The top byte is widened before its shift, since shifting it as an int could reach the sign
    // bit. Bytes 44 AC 00 00 give 0xAC44, or 44100.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  }
  uint16_t U16() {
    const auto b = Take(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  bool Tag(const char (&tag)[5]) { return std::memcmp(Take(4).data(), tag, 4) == 0; }

 private:
  void Need(size_t count) const {
    if (count > Remaining()) throw std::runtime_error("the file ends inside a chunk");
  }
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

int16_t FromFloat(float value) {
  // A NaN would pass through std::clamp unchanged and has no defined integer result.
  if (!(value == value)) return 0;  // NaN
  // Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, so -32768 never comes out.
  return static_cast<int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

/// One sample of any supported encoding as 16 bits.
int16_t DecodeSample(const uint8_t* p, uint16_t format, int bits) {
  if (format == kFormatFloat)
    return FromFloat(std::bit_cast<float>(
        static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24)));
  switch (bits) {
    case 8:
      // Moves the midpoint 128 to 0 and fills the high byte: 255 becomes 32512 and 0 becomes
      // -32768.
      return static_cast<int16_t>((p[0] - 128) << 8);  // 8-bit WAV is unsigned
    case 16:
      return static_cast<int16_t>(p[0] | p[1] << 8);
    case 24:
      // Keeps the top two bytes and drops the lowest: 0x123456, stored as 56 34 12, becomes
      // 0x1234.
      return static_cast<int16_t>(p[1] | p[2] << 8);
    default:
      return static_cast<int16_t>(p[2] | p[3] << 8);
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      id_(nextClipId++) {
  if (sampleRate_ <= 0 || channels_ <= 0) throw std::invalid_argument("a clip needs a rate and a channel");
}

AudioClip::~AudioClip() { AudioSystem::ForgetClip(id_); }

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(Frames()) / sampleRate_); }

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  if (!reader.Tag("RIFF")) throw std::runtime_error("not a RIFF file");
  reader.U32();
  if (!reader.Tag("WAVE")) throw std::runtime_error("not a WAVE file");

  uint16_t format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  bool haveFormat = false;
  std::span<const uint8_t> data;
  bool haveData = false;
  // A chunk header takes eight bytes, so a shorter tail is ignored. The walk ends at the first
  // data chunk; a format chunk after it is not seen.
  while (reader.Remaining() >= 8 && !haveData) {
    const auto id = reader.Take(4);
    const uint32_t size = reader.U32();
    if (std::memcmp(id.data(), "fmt ", 4) == 0) {
      if (size < 16) throw std::runtime_error("the format chunk is too short");
      ByteReader chunk(reader.Take(size));
      format = chunk.U16();
      channels = chunk.U16();
      rate = static_cast<int>(chunk.U32());
      chunk.U32();  // bytes a second
      chunk.U16();  // block alignment
      bits = chunk.U16();
      // 26 bytes reach just past the encoding: 16 of basic fields, 2 + 2 + 4 skipped here, then 2
      // read. A shorter extensible chunk keeps its format value and is refused below.
      if (format == kFormatExtensible && size >= 26) {
        chunk.U16();           // extension size
        chunk.U16();           // valid bits
        chunk.U32();           // channel mask
        format = chunk.U16();  // the first two bytes of the sub-format GUID name the encoding
      }
      haveFormat = true;
    } else if (std::memcmp(id.data(), "data", 4) == 0) {
      // Writers that stream set the size to its maximum; take what the file holds.
      data = reader.Take(std::min<size_t>(size, reader.Remaining()));
      haveData = true;
    } else {
      reader.Skip(size);
    }
    if (size % 2 == 1) reader.Skip(1);  // chunks are padded to an even size
  }
  if (!haveFormat) throw std::runtime_error("no format chunk");
  if (!haveData) throw std::runtime_error("no data chunk");
  const bool supported = (format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (format == kFormatFloat && bits == 32);
  if (!supported) throw std::runtime_error(fmt::format("unsupported encoding {} of {} bits", format, bits));
  if (channels < 1 || channels > 2) throw std::runtime_error(fmt::format("{} channels", channels));
  // A rate too big for int turned negative in the cast above and is refused here too.
  if (rate < 1000 || rate > 192000) throw std::runtime_error(fmt::format("sample rate {}", rate));

  const size_t width = static_cast<size_t>(bits / 8);
  const size_t frameBytes = width * static_cast<size_t>(channels);
  // Whole frames only: 10 bytes of 16-bit stereo make 2 frames of 4 bytes, and the last 2 bytes
  // are dropped. The checks above keep frameBytes from being zero.
  const size_t frames = data.size() / frameBytes;
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(&data[i * width], format, bits);
  return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot open {}", file.string()));
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    return FromWav(file.stem().string(), bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>({".wav"},
                                       [](const ResourceFile& file) { return LoadWav(file.location); });
}

}  // namespace holdout
