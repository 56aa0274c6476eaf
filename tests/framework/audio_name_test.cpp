/*
 * Pins down how GetAudioByIndex turns a counted sound and an index into a key, and what it gives
 * for a plain sound.
 */
#include "framework/audio_name.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(AudioName, VariantKeysAreClampedDrawnOrRefused) {
  EXPECT_EQ(AudioName::GetAudioByIndex(AudioName::ZombieCry, 5), "Zombie_Cry5");
  EXPECT_EQ(AudioName::GetAudioByIndex(AudioName::ZombieCry, 20), "Zombie_Cry17");
  EXPECT_EQ(AudioName::GetAudioByIndex(AudioName::UIClick, -1), "UIClick1");
  // An index of -1 draws a variant at random, so many draws are needed to notice one outside 1 to
  // 8.
  for (int i = 0; i < 50; ++i) {
    const std::string key = AudioName::GetAudioByIndex(AudioName::ZombieBeHit, -1);
    const int variant = std::stoi(key.substr(std::string("Zombie_BeHit").size()));
    EXPECT_TRUE(variant >= 1 && variant <= 8) << key;
  }
  for (std::string_view plain : {AudioName::UNUIClick, AudioName::TitanLand, AudioName::RockFall})
    EXPECT_EQ(AudioName::GetAudioByIndex(plain, 1), "") << plain;
  EXPECT_EQ(AudioName::GrenadeShellName, "GrenadeFireName");
}

}  // namespace
}  // namespace holdout
