/*
 * Decodes WAVE files built byte by byte in memory and compares the clips with samples worked out
 * by hand. One helper writes the header and chunks, so a case states little more than a format, a
 * channel count, a bit depth and raw bytes. Damaged variants, cut from a good file or built with
 * unsupported fields, must throw with a telling message. The later tests work on files on disk:
 * one goes through the resource loader and its cache, the other over the sounds built next to the
 * test binary.
 */
#include "audio/audio_clip.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "audio/audio_components.h"
#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {
namespace {

/// A WAVE file with the given format fields and raw sample bytes, and an extra chunk before the data.
std::vector<uint8_t> Wav(uint16_t format, int channels, int rate, int bits,
                         const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  auto tag = [&](const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
  };
  // WAVE numbers are little-endian, so the low byte goes first: 16 becomes 10 00 00 00 in hex.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Bytes in one frame, which holds a sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4.
  const int block = channels * bits / 8;
  tag("RIFF");
  // The RIFF size is left at 0, so decoding must not depend on it here.
  u32(0);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(format);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * block));
  u16(static_cast<uint16_t>(block));
  u16(static_cast<uint16_t>(bits));
  tag("LIST");  // odd-sized, so the padding byte must be skipped
  u32(3);
  // The helper pushes four characters, so the literal's terminator becomes the padding byte after
  // the three counted ones.
  tag("abc");
  tag("data");
  u32(static_cast<uint32_t>(data.size()));
  for (uint8_t byte : data) out.push_back(byte);
  return out;
}

std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<uint8_t> out(values.size() * 4);
  std::memcpy(out.data(), std::data(values), out.size());
  return out;
}

TEST(AudioClipTest, DecodesEachEncodingToSixteenBits) {
  struct Case {
    const char* name;
    uint16_t format;
    int channels;
    int bits;
    std::vector<uint8_t> data;
    std::vector<int16_t> samples;
  };
  // Integer formats wider than 16 bits keep their top 16: the bytes 99 34 12 are 0x123499 and lose
  // the low 0x99. Unsigned 8-bit is centred on 0x80, so 0xFF gives (255 - 128) << 8. Floats scale
  // by 32767 and round, 0.5 giving 16383.5 and so 16384, while 2.0 is clamped to 32767.
  const Case cases[] = {
      {"unsigned 8", 1, 1, 8, {0x80, 0xFF, 0x00}, {0, 127 << 8, -32768}},
      {"16 stereo", 1, 2, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}, {1, -1, -32768, 32767}},
      {"24", 1, 1, 24, {0x99, 0x34, 0x12, 0x00, 0x00, 0x80}, {0x1234, -32768}},
      {"32", 1, 1, 32, {0x00, 0x00, 0x34, 0x12}, {0x1234}},
      {"float", 3, 1, 32, FloatBytes({0.5f, -1.0f, 2.0f}), {16384, -32767, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = AudioClip::FromWav("x", Wav(c.format, c.channels, 8000, c.bits, c.data));
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Samples(), c.samples);
    EXPECT_EQ(clip->Frames(), static_cast<int64_t>(c.samples.size()) / c.channels);
  }
}

TEST(AudioClipTest, BrokenFilesSayWhatIsWrong) {
  const std::vector<uint8_t> good = Wav(1, 1, 8000, 16, {0, 0});
  struct Case {
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // The RIFF header takes 12 bytes and the format chunk 8 + 16, so 30 bytes stop in the middle of
  // the format fields, while 36 end cleanly after them and lack only the data chunk.
  const Case cases[] = {
      {{'R', 'I', 'F'}, "ends inside"},
      {std::vector<uint8_t>(good.begin(), good.begin() + 30), "ends inside"},
      {Wav(1, 1, 8000, 12, {0, 0}), "unsupported"},
      {Wav(2, 1, 8000, 16, {0, 0}), "unsupported"},
      {Wav(1, 6, 8000, 16, std::vector<uint8_t>(12)), "channels"},
      {std::vector<uint8_t>(good.begin(), good.begin() + 36), "no data"},
  };
  for (const Case& c : cases) {
    try {
      AudioClip::FromWav("x", c.bytes);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "no error, expected " << c.message;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(AudioClipTest, LoadsAsAResourceAndKnowsItsLengthWithoutADevice) {
  const auto folder = support::TestFolder("holdout_audio_clip_test");
  std::filesystem::create_directories(folder / "Resources/sounds");
  const auto bytes = Wav(1, 2, 22050, 16, std::vector<uint8_t>(22050 * 4 * 3 / 2));  // 1.5 s of stereo
  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // it is loaded.
  std::ofstream(folder / "Resources/sounds/hum.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  RegisterAudioComponents();
  // The data folder is static state, so the old one is kept here and put back at the end.
  const std::filesystem::path previous = Resources::DataFolder();
  Resources::SetDataFolder(folder);
  Log::ResetFaultCount();

  const auto clip = Resources::Load<AudioClip>("sounds/hum");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "hum");
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  // The same pointer, not just an equal clip: a second load shares the first one's result.
  EXPECT_EQ(Resources::Load<AudioClip>("sounds/hum"), clip);
  EXPECT_EQ(Log::FaultCount(), 0);

  // Through the loader, a file that can't be decoded yields null and one counted fault, not an
  // exception.
  std::ofstream(folder / "Resources/sounds/bad.wav") << "not a sound";
  EXPECT_FALSE(Resources::Load<AudioClip>("sounds/bad"));
  EXPECT_EQ(Log::FaultCount(), 1);
  Log::ResetFaultCount();
  Resources::SetDataFolder(previous);
  std::filesystem::remove_all(folder);
}

TEST(AudioClipTest, TheBuiltSoundsDecodeLevelledAndLoopsKeepTheirBeat) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/Resources/sounds";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    const auto clip = AudioClip::LoadWav(entry.path());
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    int peak = 0;
    for (const int16_t sample : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // Full scale times 10^(-1/20) is about 29204, so only peaks close to that level pass.
    EXPECT_LT(peak, 29300);  // -1 dBFS
    EXPECT_GT(peak, 29000);
    ++count;
  }
  // Without this count an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(count, 10);
  // The night music is eight bars at 120 beats a minute; the rain a loop of 6 s.
  EXPECT_FLOAT_EQ(AudioClip::LoadWav(folder / "music_night.wav")->Length(), 16);
  EXPECT_FLOAT_EQ(AudioClip::LoadWav(folder / "rain_loop.wav")->Length(), 6);
}

}  // namespace
}  // namespace holdout
