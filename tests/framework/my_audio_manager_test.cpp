/*
 * Drives the audio service over a small resource folder in the temporary directory, with the sound
 * output silent. The fixture writes a half-second clip and a catalogue first, then builds the
 * service's node and calls Init. The tests look clips up by key, switch the music and ambience
 * players, and step engine time to see sound objects end.
 */
#include "framework/my_audio_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/components.h"
#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "audio/audio_system.h"
#include "flow/game_manager.h"
#include "resources/resources.h"
#include "support/sim_engine.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

// A 0.5 s mono WAV of silence at 1 kHz.
void WriteWav(const fs::path& file) {
  const int16_t samples[500] = {};
  const auto word = [](std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 36 of header plus 1000 of samples is
  // 1036.
  word(out, 36 + sizeof samples, 4);
  out << "WAVEfmt ";
  // In order: block size 16, PCM, one channel, 1000 samples a second, 2000 bytes a second, 2 bytes
  // a frame, 16 bits.
  word(out, 16, 4), word(out, 1, 2), word(out, 1, 2), word(out, 1000, 4), word(out, 2000, 4), word(out, 2, 2),
      word(out, 16, 2);
  out << "data";
  word(out, sizeof samples, 4);
  out.write(reinterpret_cast<const char*>(samples), sizeof samples);
}

class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    folder_ = fs::temp_directory_path() / ("holdout-audio-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "Resources/Framework");
    fs::create_directories(folder_ / "Resources/sounds");
    WriteWav(folder_ / "Resources/sounds/tick.wav");
    // No final line feed: the last line still counts. The empty line ends the catalogue.
    std::ofstream(folder_ / "Resources/Framework/audiolist.txt")
        << "Tick,sounds/tick\nBroken,sounds/none\n\nLate,sounds/tick";
    RegisterComponents();
    Resources::SetDataFolder(folder_);
    Resources::Install(*engine_);
    engine_->AddSystem(audio_);
    Node* global = engine_->CreateNode("Global");
    global->AddComponent<GameManager>();
    service_ = global->AddComponent<MyAudioManager>();
    service_->Init();
  }
  ~AudioServiceTest() override { fs::remove_all(folder_); }

  fs::path folder_;
  support::SimEngine engine_;
  AudioSystem audio_{AudioSystem::Options{.output = AudioSystem::Output::Silent}};
  MyAudioManager* service_ = nullptr;
};

TEST_F(AudioServiceTest, TheCatalogueEndsAtItsFirstEmptyLine) {
  // All four lines count, the empty one too, although Late, which stands after it, cannot be
  // looked up.
  EXPECT_EQ(service_->GetTotalAudioClipsCount(), 4);
  MyAudioManager::Clip clip;
  EXPECT_TRUE(service_->TryGetAudio("Tick", clip));
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_FALSE(service_->TryGetAudio("Late", clip));
  EXPECT_EQ(service_->Play("Missing", &service_->GetNode(), true, false), nullptr)
      << "a key without a clip plays nothing";
}

TEST_F(AudioServiceTest, PlayersPauseResumeAndForgetTheAmbience) {
  service_->ChangeBGM("Tick");
  service_->ChangeBGA("Tick");
  std::vector<AudioSource*> players;
  service_->GetNode().GetComponents(players);
  // The first player carries the music and the second the ambience; the third is not looked at
  // here.
  ASSERT_EQ(players.size(), 3u);
  EXPECT_TRUE(players[0]->IsPlaying());
  EXPECT_FLOAT_EQ(players[1]->Volume(), 0.7f);
  // The music stops but its clip is kept, as ResumeBGM starts it again without a key.
  service_->ChangeBGM("");
  EXPECT_FALSE(players[0]->IsPlaying());
  service_->ResumeBGM();
  EXPECT_TRUE(players[0]->IsPlaying());
  service_->StopAllBGMBGA();
  service_->ResumeBGA();
  EXPECT_FALSE(players[1]->IsPlaying()) << "an earlier level's ambience never comes back";
  service_->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(service_->GetCurrVolume(), 1);
  service_->SetVolume(0.5f);
  // The ambience takes 0.5 itself, not 0.7 * 0.5 = 0.35.
  EXPECT_FLOAT_EQ(players[1]->Volume(), 0.5f);
}

TEST_F(AudioServiceTest, SoundObjectsLiveForTheirClipAndStaticOnesAreShared) {
  service_->use2DOnly = false;
  AudioSource* first = service_->PlayStatic("Tick", {20, 0, 0}, false, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNode().Name(), "Audio: tick");
  // The pans fit x / 15 cut off at 1: 20 / 15 becomes 1, and -7.5 / 15 gives the -0.5 below.
  EXPECT_FLOAT_EQ(first->PanStereo(), 1);
  EXPECT_EQ(service_->PlayStatic("Tick", {-7.5f, 0, 0}, false, false), first);
  Ref<Node> object = first->NodeRef();
  // Longer than the 0.5 s clip, so the object is gone and the next call has to make a new one.
  engine_.Seconds(0.6f);
  EXPECT_FALSE(object);
  AudioSource* second = service_->PlayStatic("Tick", {-7.5f, 0, 0}, false, false);
  EXPECT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->PanStereo(), -0.5f);
}

}  // namespace
}  // namespace holdout
