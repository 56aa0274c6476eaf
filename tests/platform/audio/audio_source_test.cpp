/*
 * Plays short clips on simulated time and checks when sounds end, how many voices they hold and
 * how they pan. Each test runs twice, with silent output and with a device on OpenAL's null
 * driver, and expects the same results from both. The fixture advances the clock and then runs a
 * frame, so sound lengths turn into frame counts at 60 frames a second. Sources sit on nodes of
 * the engine and share the few voices of one audio system. A fault still counted when the fixture
 * is torn down fails the test.
 */
#include "audio/audio_source.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/audio_clip.h"
#include "audio/audio_components.h"
#include "audio/audio_listener.h"
#include "audio/audio_system.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"

namespace holdout {
namespace {

constexpr int kRate = 1000;
constexpr int kVoices = 4;

// A constant signal is enough, as only its length matters: at 1000 frames a second, 0.25 s is 250
// samples.
std::shared_ptr<AudioClip> Clip(float seconds) {
  return std::make_shared<AudioClip>("tone", kRate, 1,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 1000));
}

/// An engine on simulated time with a sound system of a few voices, silent or on OpenAL's null device.
class AudioSourceTest : public testing::TestWithParam<AudioSystem::Output> {
 protected:
  AudioSourceTest() {
    // Never audible in a test, whatever the machine has.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The engine takes ownership of the clock, so a plain pointer is taken before the move; it is
    // valid only while the engine lives.
    auto clock = std::make_unique<SimulatedClock>(0);
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock)});
    audio_ = std::make_unique<AudioSystem>(AudioSystem::Options{.output = GetParam(), .voices = kVoices});
    engine_->AddSystem(*audio_);
    RegisterAudioComponents();
    Log::ResetFaultCount();
  }
  // Runs after each test body, so no test has to check for faults itself. The audio system goes
  // before the engine, the order in which the members would be destroyed anyway.
  ~AudioSourceTest() override {
    EXPECT_EQ(Log::FaultCount(), 0);
    audio_.reset();
    engine_.reset();
  }

  void Frames(int count) {
    // Time moves before each frame, so 30 turns make half a second that the engine has already
    // seen.
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  AudioSource* Source(std::shared_ptr<AudioClip> clip, float x = 0) {
    Node* node = engine_->CreateNode("Sound");
    node->SetPosition({x, 0, 0});
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }

  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<AudioSystem> audio_;
};

TEST_P(AudioSourceTest, ASoundLastsItsClipsLengthAtItsPitch) {
  if (GetParam() == AudioSystem::Output::Auto) {
    EXPECT_TRUE(audio_->HasDevice());
  }
  struct Case {
    float pitch;
    int framesHeard;  // 0.5 s of clip
  };
  // Half a second of clip is 30 frames, divided by the pitch: 15 at pitch 2 and 60 at pitch 0.5.
  for (const Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* source = Source(Clip(0.5f));
    source->SetPitch(c.pitch);
    source->Play();
    // Stops one frame short of the end; the two frames that follow go one past it, so rounding in
    // the summed time can't decide the result.
    Frames(c.framesHeard - 1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(audio_->VoicesInUse(), 1);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlayPosition(), 0);
    EXPECT_EQ(audio_->VoicesInUse(), 0);
  }
}

TEST_P(AudioSourceTest, ALoopKeepsPlayingAndWrapsItsPosition) {
  AudioSource* source = Source(Clip(0.25f));
  source->SetLoop(true);
  source->Play();
  // 100 frames are about 1.67 s, six passes and part of a seventh, so a position that did not wrap
  // would lie far beyond the clip.
  Frames(100);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GE(source->PlayPosition(), 0);
  EXPECT_LT(source->PlayPosition(), 0.25f);
  // Turning the loop off lets the current pass end.
  source->SetLoop(false);
  // 16 frames are about 0.27 s, longer than a whole pass, so the sound ends wherever in the clip
  // the loop was turned off.
  Frames(16);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, MoreSoundsThanVoicesAreDroppedQuietly) {
  std::vector<AudioSource*> sources;
  // Each turn starts a clip and a one-shot, so 80 sounds compete for four voices.
  for (int i = 0; i < 40; ++i) {
    sources.push_back(Source(Clip(0.5f)));
    sources.back()->Play();
    sources.back()->PlayOneShot(Clip(0.2f), 0.5f);
  }
  Frames(1);
  EXPECT_EQ(audio_->VoicesInUse(), kVoices);
  // Dropped or heard, every sound keeps time.
  for (AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
  // With the frame before, 32 frames or about 0.53 s have passed, just beyond the longest of these
  // clips.
  Frames(31);
  for (AudioSource* source : sources) EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(audio_->VoicesInUse(), 0);

  // A loop that found no voice is heard once one is free; a one-shot that found none is not.
  std::vector<AudioSource*> shots;
  // These take every voice for half a second, so the two sounds started after them find none.
  for (int i = 0; i < kVoices; ++i) {
    shots.push_back(Source(Clip(0.5f)));
    shots.back()->Play();
  }
  AudioSource* music = Source(Clip(2));
  music->SetLoop(true);
  music->Play();
  AudioSource* late = Source(Clip(2));
  late->Play();
  Frames(1);
  EXPECT_EQ(audio_->VoicesInUse(), kVoices);
  Frames(31);
  // The one voice in use belongs to the loop. The late sound doesn't loop, so it stays unheard,
  // yet it still counts as playing because its 2 s have not run out.
  EXPECT_EQ(audio_->VoicesInUse(), 1);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(late->IsPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource* source = Source(Clip(1));
  source->Play();
  // A one-shot runs beside the main clip, so the checks below also show that pausing covers both.
  source->PlayOneShot(Clip(1));
  Frames(30);
  source->Pause();
  const float held = source->PlayPosition();
  EXPECT_NEAR(held, 0.5f, 0.02f);
  // Two seconds are longer than the clip, so a pause that let time run on would show here.
  Frames(120);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->PlayPosition(), held);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // 30 frames before the pause and 28 after it make 58 of the clip's 60; the next four take it
  // past the end.
  Frames(28);
  EXPECT_TRUE(source->IsPlaying());
  Frames(4);
  EXPECT_FALSE(source->IsPlaying());

  // Play after Pause resumes; all sound holds while the application is in the background.
  engine_->CreateNode("Camera")->AddComponent<AudioListener>();
  // The clip has ended, so this starts from 0 and the 30 frames bring it to 0.5 s again.
  source->Play();
  Frames(30);
  source->Pause();
  source->Play();
  EXPECT_NEAR(source->PlayPosition(), 0.5f, 0.02f);
  engine_->SetApplicationPaused(true);
  Frames(120);
  EXPECT_TRUE(audio_->Paused());
  EXPECT_NEAR(source->PlayPosition(), 0.5f, 0.02f);
  engine_->SetApplicationPaused(false);
  // Only frames outside the background count: 30 + 32 = 62, just past the clip's 60.
  Frames(32);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, HidingOrDestroyingASourceEndsItsSound) {
  AudioSource* hidden = Source(Clip(1));
  hidden->SetLoop(true);
  hidden->Play();
  AudioSource* destroyed = Source(Clip(1));
  destroyed->Play();
  Frames(1);
  EXPECT_EQ(audio_->VoicesInUse(), 2);
  hidden->GetNode().SetActive(false);
  EXPECT_FALSE(hidden->IsPlaying());
  // Starting either kind of sound on a hidden node has no effect.
  hidden->Play();
  hidden->PlayOneShot(Clip(1));
  EXPECT_FALSE(hidden->IsPlaying());
  Destroy(&destroyed->GetNode());
  Frames(2);
  EXPECT_EQ(audio_->VoicesInUse(), 0);
  // Shown again, a source that plays on awake starts over.
  hidden->GetNode().SetActive(true);
  EXPECT_TRUE(hidden->IsPlaying());
}

TEST_P(AudioSourceTest, ASpatialSoundPansByItsOffsetFromTheListener) {
  Node* ears = engine_->CreateNode("Camera");
  ears->SetPosition({10, 0, 0});
  audio_->SetListener(ears);
  audio_->SetPanRange(15);
  struct Case {
    float x;
    float blend;
    float panStereo;
    float pan;
  };
  // The offset from the listener is divided by the pan range, mixed with the stereo pan by the
  // blend and kept within -1 to 1. For x = 17.5 that is 7.5 / 15 = 0.5; x = 40 gives 2 and is cut
  // to 1. In the last case the offset gives 1 and the stereo pan -1, so half of each makes 0.
  const Case cases[] = {
      {17.5f, 1, 0, 0.5f}, {40, 1, 0, 1}, {-20, 1, 0.3f, -1}, {2.5f, 0, 0.3f, 0.3f}, {25, 0.5f, -1, 0}};
  for (const Case& c : cases) {
    AudioSource* source = Source(Clip(1), c.x);
    source->SetSpatialBlend(c.blend);
    source->SetPanStereo(c.panStereo);
    EXPECT_FLOAT_EQ(source->EffectivePan(), c.pan) << c.x << " " << c.blend;
  }
}

TEST_P(AudioSourceTest, ContentSetsASourceThatPlaysOnAwake) {
  namespace fs = std::filesystem;
  const fs::path folder = support::TestFolder("holdout_audio_content");
  fs::create_directories(folder / "Resources/sounds");
  fs::create_directories(folder / "Resources/Props");
  fs::copy_file(fs::canonical("/proc/self/exe").parent_path() / "data/Resources/sounds/rain_loop.wav",
                folder / "Resources/sounds/rain_loop.wav", fs::copy_options::overwrite_existing);
  std::ofstream(folder / "Resources/Props/Rain.json") << R"({"AudioSource": {
    "clip": "sounds/rain_loop", "volume": 0.7, "pitch": 1.2, "loop": true, "panStereo": -0.5,
    "spatialBlend": 1, "reverbZoneMix": 0}})";
  const fs::path previous = Resources::DataFolder();
  Resources::SetDataFolder(folder);
  Resources::Install(*engine_);

  const auto rain = Resources::Load<Template>("Props/Rain");
  ASSERT_TRUE(rain);
  const auto* source = rain->Instantiate()->GetComponent<AudioSource>();
  ASSERT_TRUE(source && source->Clip());
  EXPECT_FLOAT_EQ(source->Clip()->Length(), 6);
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.2f);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->PanStereo(), -0.5f);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
  EXPECT_TRUE(source->IsPlaying());
  // At pitch 1.2 the 6 s clip lasts 5 s, so still playing after 10 s proves that it loops.
  Frames(600);
  EXPECT_TRUE(source->IsPlaying());
  Resources::SetDataFolder(previous);
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest,
                         testing::Values(AudioSystem::Output::Silent, AudioSystem::Output::Auto),
                         [](const auto& info) {
                           // GoogleTest puts this name into the test's own, where only letters,
                           // digits and underscores are allowed.
                           return info.param == AudioSystem::Output::Silent ? "Silent" : "NullDevice";
                         });

}  // namespace
}  // namespace holdout
