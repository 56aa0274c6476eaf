#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/audio_components.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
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
                                 AudioName::tapSmall,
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
                                 AudioName::Suvivor_Sub,
                                 AudioName::Suvivor_Shot,
                                 AudioName::Sniper02_Fire,
                                 AudioName::Sniper02_Reload,
                                 AudioName::AbominationDeath1,
                                 AudioName::AbominationJump,
                                 AudioName::AbominationSpawn1,
                                 AudioName::AbominationThrowRock,
                                 AudioName::RockFall,
                                 AudioName::BossWarning,
                                 AudioName::BossWarning2,
                                 AudioName::ZombiesLong,
                                 AudioName::ZombieFloater,
                                 AudioName::Gasgrenade,
                                 AudioName::ZoombieFloaterLand,
                                 AudioName::BlueBossStart,
                                 AudioName::BallBossShield,
                                 AudioName::MainMenu,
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
                                 AudioName::GrenadeFireName,
                                 AudioName::GrenadeShellName,
                                 AudioName::GrenadeBombName,
                                 AudioName::FlamethrowerName,
                                 AudioName::FlameThrowerEndName,
                                 AudioName::FlameThrowerStartName,
                                 AudioName::GrenadeLauncherName,
                                 AudioName::grenadeDropName,
                                 AudioName::MauserName,
                                 AudioName::magnum_357Name,
                                 AudioName::MauserReloadingName,
                                 AudioName::MauserShootName,
                                 AudioName::Pistol9mm_reloadingName,
                                 AudioName::Pistol9mm_shotName,
                                 AudioName::PistolOnFloorName,
                                 AudioName::DualPistolsReloadingName,
                                 AudioName::MissileLaunchName,
                                 AudioName::rocketDeployName,
                                 AudioName::RocketLauncherReloadingName,
                                 AudioName::SchmeisserShootName,
                                 AudioName::TommygunName,
                                 AudioName::Tommygun_reloadingName,
                                 AudioName::Shotgun_pumpactionName,
                                 AudioName::Shotgun_reloadingName,
                                 AudioName::ShotgunShell1Name,
                                 AudioName::ShotgunShell2Name,
                                 AudioName::Spas21Name,
                                 AudioName::Spas21CockingName,
                                 AudioName::Spas_reloadingName,
                                 AudioName::LowAmmoName,
                                 AudioName::CarAcceleratesName,
                                 AudioName::carDoorOpenCloseName,
                                 AudioName::CarEngineIdleName,
                                 AudioName::carSkidBrakeName,
                                 AudioName::CarStartsStopsName})
    keys.emplace_back(plain);

  for (const auto& [name, count] : AudioName::CountedSounds())
    for (int i = 1; i <= count; ++i) keys.push_back(AudioName::GetAudioByIndex(name, i));
  // These two are also played by their plain keys; UNUIClick is not drawn by index.
  keys.emplace_back(AudioName::FIrstKill);
  keys.emplace_back(AudioName::UNUIClick);
  keys.push_back(std::string(AudioName::UNUIClick) + "1");
  keys.emplace_back(AudioName::MainMenu);
  keys.emplace_back(AudioName::Loading);
  for (int scene = 1; scene <= 6; ++scene)
    keys.push_back(std::string(AudioName::GameSceneBaseName) + std::to_string(scene) +
                   std::string(AudioName::GameSceneEndName));
  // A rain has a second layer.
  for (std::string_view ambience : {"Rain", "Rain_2", "Wind", "Night"})
    keys.push_back(std::string(AudioName::BGAStartName) + std::string(ambience));
  return keys;
}

class AudioCatalogueTest : public ::testing::Test {
 protected:
  AudioCatalogueTest() : previous_(Resources::DataFolder()) {
    RegisterAudioComponents();
    Resources::SetDataFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
    Log::ResetFaultCount();
  }
  ~AudioCatalogueTest() override {
    Resources::ClearCache();
    Resources::SetDataFolder(previous_);
    Log::ResetFaultCount();
  }

  std::filesystem::path previous_;
};

TEST_F(AudioCatalogueTest, EveryKeyTheGamePlaysHasABuiltClip) {
  MyAudioManager manager;
  manager.LoadAudioClips();
  for (const std::string& key : GameKeys()) {
    MyAudioManager::Clip clip;
    EXPECT_TRUE(manager.TryGetAudio(key, clip)) << key;
    EXPECT_TRUE(clip && clip->Length() > 0) << key;
  }
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The manager keeps the last of a repeated key and stops at the first empty line, both silently.
TEST_F(AudioCatalogueTest, EachKeyIsListedOnceAndNoLineIsLost) {
  const auto text = Resources::ReadText(AudioName::audioTextPathMiddlefix);
  ASSERT_TRUE(text);
  const std::vector<std::string> lines = Split(*text, '\n');
  std::set<std::string> keys;
  size_t line = 0;
  for (; line < lines.size() && !lines[line].empty(); ++line) {
    const std::vector<std::string> fields = Split(lines[line], ',');
    ASSERT_EQ(fields.size(), 2u) << lines[line];
    EXPECT_TRUE(keys.insert(fields[0]).second) << fields[0] << " is listed twice";
    EXPECT_EQ(fields[1].find_first_of(" \r"), std::string::npos) << lines[line];
  }
  for (; line < lines.size(); ++line) EXPECT_EQ(lines[line], "") << "after the end of the catalogue";
}

}  // namespace
}  // namespace holdout
