/*
 * Checks the sound catalogue against the keys the game forms, in both directions. One test looks
 * up the keys of GameKeys in a loaded MyAudioManager; the other reads the catalogue text itself
 * and searches for its keys in that same list. A key without a clip fails the first, a line
 * without a key fails the second. GameKeys takes scenes and ambiences from the level data in
 * HOLDOUT_DATA_FOLDER, while the fixture points Resources at the data folder beside the test
 * program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_components.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "level_data.pb.h"
#include "platform/text.h"
#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {
namespace {

/// Every key the game can ask the catalogue for: the plain sounds, each variant of a counted one as the
/// game forms it, and the music and ambience of each scene.
std::vector<std::string> GameKeys() {
  std::vector<std::string> keys;
  for (std::string_view plain : {AudioName::TitanLand,
                                 AudioName::TitanAtt,
                                 AudioName::TitanDeath,
                                 AudioName::TitanFootStep,
                                 AudioName::tapBig,
                                 AudioName::BigBoom,
                                 AudioName::WoodDebris,
                                 AudioName::BalloonPop,
                                 AudioName::CanWallDeath,
                                 AudioName::ElevatorMoveLoop,
                                 AudioName::ElevatorTurn,
                                 AudioName::ParachuteOpen,
                                 AudioName::ParachuteClose,
                                 AudioName::Suvivor_Pistol,
                                 AudioName::AbominationDeath1,
                                 AudioName::AbominationJump,
                                 AudioName::AbominationSpawn1,
                                 AudioName::AbominationThrowRock,
                                 AudioName::RockFall,
                                 AudioName::BossWarning2,
                                 AudioName::ZombieFloater,
                                 AudioName::Gasgrenade,
                                 AudioName::ZoombieFloaterLand,
                                 AudioName::BlueBossStart,
                                 AudioName::BallBossShield,
                                 AudioName::Loading,
                                 AudioName::BulletCasingName,
                                 AudioName::SperryBallMachineGunName,
                                 AudioName::MG42ReloadingName,
                                 AudioName::Ak47Name,
                                 AudioName::Ak47ReloadingName,
                                 AudioName::M4A1Name,
                                 AudioName::AUGName,
                                 AudioName::ScarlName,
                                 AudioName::MauserRifleName,
                                 AudioName::GrenadeShellName,
                                 AudioName::GrenadeBombName,
                                 AudioName::MauserReloadingName,
                                 AudioName::MauserShootName,
                                 AudioName::Pistol9mm_reloadingName,
                                 AudioName::Pistol9mm_shotName,
                                 AudioName::PistolOnFloorName,
                                 AudioName::DualPistolsReloadingName,
                                 AudioName::MissileLaunchName,
                                 AudioName::SchmeisserShootName,
                                 AudioName::TommygunName,
                                 AudioName::Tommygun_reloadingName,
                                 AudioName::Shotgun_pumpactionName,
                                 AudioName::Shotgun_reloadingName,
                                 AudioName::LowAmmoName,
                                 AudioName::CarAcceleratesName,
                                 AudioName::carDoorOpenCloseName,
                                 AudioName::CarEngineIdleName,
                                 AudioName::carSkidBrakeName,
                                 AudioName::CarStartsStopsName})
    keys.emplace_back(plain);

  // Counted sounds that nothing plays have no clips.
  const std::set<std::string_view> unplayed = {AudioName::ZombieFlow,         AudioName::ManCry,
                                               AudioName::WomanCry,           AudioName::Multikill_T,
                                               AudioName::Grenadekill_T,      AudioName::Grenadekill_CT,
                                               AudioName::Headshot_CT,        AudioName::Headshot_T,
                                               AudioName::Knifekill_T,        AudioName::Knifekill_CT,
                                               AudioName::AbominationFootstep};
  // Variants run from 1 to the count inclusive: Zombie_Cry with a count of 17 gives Zombie_Cry1 to
  // Zombie_Cry17. An index past the count would be clamped to the last key and so test nothing
  // new.
  for (const auto& [name, count] : AudioName::CountedSounds())
    if (!unplayed.contains(name))
      for (int i = 1; i <= count; ++i) keys.push_back(AudioName::GetAudioByIndex(name, i));
  // These two are also played by their plain keys; UNUIClick is not drawn by index.
  keys.emplace_back(AudioName::FIrstKill);
  keys.emplace_back(AudioName::UNUIClick);
  // GetAudioByIndex answers UNUIClick with an empty string, so its numbered key is joined by hand.
  keys.push_back(std::string(AudioName::UNUIClick) + "1");
  // Loading is in the plain list as well. Repeats do no harm here, because one test walks the list
  // and the other searches it.
  keys.emplace_back(AudioName::Loading);

  // Each level's music and ambience, a rain with its second layer; then what a new level may choose.
  const auto music = [](const std::string& scene) {
    return std::string(AudioName::GameSceneBaseName) + scene + std::string(AudioName::GameSceneEndName);
  };
  // An empty name adds no key, so a level may go without ambience. "Rain" adds two, BGAStartName
  // followed by Rain and the same key ending in _2. The search covers the whole key, so a longer
  // name that contains Rain needs its second layer too.
  const auto ambience = [&keys](const std::string& name) {
    if (name.empty()) return;
    const std::string key = std::string(AudioName::BGAStartName) + name;
    keys.push_back(key);
    if (key.find("Rain") != std::string::npos) keys.push_back(key + "_2");
  };
  std::ifstream file(std::filesystem::path(HOLDOUT_DATA_FOLDER) / "levelDataB_QV", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  levels::AllLevelData all;
  // ASSERT_TRUE returns without a value and so cannot stand in a function that returns a vector.
  // After a failure here the list is still built, from whatever levels were parsed.
  EXPECT_TRUE(all.ParseFromString(bytes.str()) && all.levels_size() > 0);
  // Taking the addresses of the two lists lets one loop serve both without copying the levels.
  for (const auto* list : {&all.levels(), &all.speciallevels()})
    for (const levels::LevelData& level : *list) {
      keys.push_back(music(level.sceneid()));
      ambience(level.ambient());
    }
  // Scenes 1 to 14 are asked for whether or not a level uses them, so a scene picked later already
  // has its music.
  for (int scene = 1; scene <= 14; ++scene) keys.push_back(music(std::to_string(scene)));
  for (const char* name : {"Dusk", "Rain", "Forest", "Wind", "Night"}) ambience(name);
  return keys;
}

// Gives a test the built data folder and a fault count of zero, then puts the shared state of
// Resources and Log back for the tests that follow in the same process.
class AudioCatalogueTest : public ::testing::Test {
 protected:
  // The old folder is read in the initializer list, before the body replaces it; read any later,
  // it would be the new one.
  AudioCatalogueTest() : previous_(Resources::DataFolder()) {
    RegisterAudioComponents();
    // The link /proc/self/exe names the running program on Linux, so the folder is found from any
    // working directory.
    Resources::SetDataFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
    Log::ResetFaultCount();
  }
  ~AudioCatalogueTest() override {
    // Without this, assets cached from this folder could be handed to a later test that uses
    // another one.
    Resources::ClearCache();
    Resources::SetDataFolder(previous_);
    Log::ResetFaultCount();
  }

  std::filesystem::path previous_;
};

TEST_F(AudioCatalogueTest, EveryKeyTheGamePlaysHasABuiltClip) {
  MyAudioManager manager;
  manager.LoadAudioClips();
  // The checks in this loop are EXPECTs, so a single run names every key that fails instead of
  // stopping at the first.
  for (const std::string& key : GameKeys()) {
    MyAudioManager::Clip clip;
    EXPECT_TRUE(manager.TryGetAudio(key, clip)) << key;
    // The clip is tested before its length is read, so a key that was not found is reported and
    // not dereferenced.
    EXPECT_TRUE(clip && clip->Length() > 0) << key;
  }
  // Catches trouble that was logged while loading or looking up but did not show in the clips
  // themselves.
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The manager keeps the last of a repeated key and stops at the first empty line, both silently; a
// line no sound of the game asks for is a clip nobody hears.
TEST_F(AudioCatalogueTest, EachKeyIsListedOnceIsPlayedAndNoLineIsLost) {
  const auto text = Resources::ReadText(AudioName::audioTextPathMiddlefix);
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = Split(*text, '\n');
  const std::vector<std::string> played = GameKeys();
  std::set<std::string> keys;
  // Declared outside the loops because the second one goes on from the line where the first
  // stopped.
  size_t line = 0;
  for (; line < lines.size() && !lines[line].empty(); ++line) {
    const std::vector<std::string> fields = Split(lines[line], ',');
    // Fatal, because fields[1] is read below. A good line is a key, one comma and a value.
    ASSERT_EQ(fields.size(), 2u) << lines[line];
    // insert reports false in second when the key is already in the set, which is how a repeated
    // line is found.
    EXPECT_TRUE(keys.insert(fields[0]).second) << fields[0] << " is listed twice";
    EXPECT_NE(std::find(played.begin(), played.end(), fields[0]), played.end())
        << fields[0] << " is never played";
    // Splitting at '\n' leaves the '\r' of a Windows line end on the last field, where it would
    // become part of the value.
    EXPECT_EQ(fields[1].find_first_of(" \r"), std::string::npos) << lines[line];
  }
  // Blank lines may end the text, but an entry after a blank line would not be loaded, so it fails
  // here.
  for (; line < lines.size(); ++line) EXPECT_EQ(lines[line], "") << "after the end of the catalogue";
}

}  // namespace
}  // namespace holdout
