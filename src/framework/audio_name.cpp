/*
 * Builds catalogue keys for sounds with numbered variants, and the path of the catalogue's text
 * file. GetAudioByIndex looks a name up in a constant table that pairs it with its variant count,
 * settles the number and appends it. The table takes its values from the constants in AudioName,
 * so a changed count there takes effect here, while a new counted sound needs its own row.
 */
#include "framework/audio_name.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/qeth_debug.h"
#include "resources/resources.h"
#include "scene/random.h"

namespace holdout {
namespace {

// Every counted sound but UNUIClick, which is played by its plain key.
constexpr std::array<AudioName::CountedSound, 39> kCounted = {{
    {AudioName::GlassBeHit, AudioName::GlassBeHitCount},
    {AudioName::BreakingGlass, AudioName::BreakingGlassCount},
    {AudioName::MissHit, AudioName::MissHitCount},
    {AudioName::WoodBeHit, AudioName::WoodBeHitCount},
    {AudioName::MetalBeHit, AudioName::MetalBeHitCount},
    {AudioName::EEBeHit, AudioName::EEBeHitCount},
    {AudioName::ZombieBeHit, AudioName::ZombieBeHitCount},
    {AudioName::ZombieCry, AudioName::ZombieCryCount},
    {AudioName::ZombieFlow, AudioName::ZombieFlowCount},
    {AudioName::ManCry, AudioName::ManCryCount},
    {AudioName::SurvivorHit, AudioName::SurvivorHitCount},
    {AudioName::SurvivorDeath, AudioName::SurvivorDeathCount},
    {AudioName::WomanCry, AudioName::WomanCryCount},
    {AudioName::UIClick, AudioName::UIClickCount},
    {AudioName::Star, AudioName::StarCount},
    {AudioName::WoodBread, AudioName::WoodBreadCount},
    {AudioName::Freeze, AudioName::FreezeCount},
    {AudioName::Watu, AudioName::WatuCount},
    {AudioName::Multikill_T, AudioName::Multikill_TCount},
    {AudioName::Multikill_CT, AudioName::Multikill_CTCount},
    {AudioName::FIrstKill, AudioName::FIrstKillCount},
    {AudioName::Grenadekill_T, AudioName::Grenadekill_TCount},
    {AudioName::Grenadekill_CT, AudioName::Grenadekill_CTCount},
    {AudioName::Headshot_CT, AudioName::Headshot_CTCount},
    {AudioName::Headshot_T, AudioName::Headshot_TCount},
    {AudioName::Knifekill_T, AudioName::Knifekill_TCount},
    {AudioName::Knifekill_CT, AudioName::Knifekill_CTCount},
    {AudioName::HeadDing, AudioName::HeadDing_Count},
    {AudioName::AbominationAttackSlam, AudioName::AbominationAttackSlam_Count},
    {AudioName::AbominationDamageTaken, AudioName::AbominationDamageTaken_Count},
    {AudioName::AbominationFootstep, AudioName::AbominationFootstep_Count},
    {AudioName::AbominationLand, AudioName::AbominationLand_Count},
    {AudioName::ZombieWomanAttack, AudioName::ZombieWomanAttack_Count},
    {AudioName::ZombieWomanSpawn, AudioName::ZombieWomanSpawn_Count},
    {AudioName::ZombieAttack, AudioName::ZombieAttack_Count},
    {AudioName::ZombieDeath, AudioName::ZombieDeath_Count},
    {AudioName::ZombiesSpawn, AudioName::ZombiesSpawn_Count},
    {AudioName::BlueBossBlink, AudioName::BlueBossBlink_Count},
    {AudioName::BallBossMove, AudioName::BallBossMove_Count},
}};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run. The table's
// size is written out: a row beyond the 39th does not compile until it is raised.
std::span<const AudioName::CountedSound> AudioName::CountedSounds() { return kCounted; }

std::string AudioName::audioTextPathPrefix() {
  return (Resources::DataFolder() / "Resources").string() + "/";
}

// Gives the data folder followed by /Resources/Framework/audiolist.txt.
std::string AudioName::AudioTextPath() {
  return audioTextPathPrefix() + std::string(audioTextPathMiddlefix) + std::string(audioTextPathPostfix);
}

// Names are compared by their full text, case included: WoodBread is found as "Wood_Break", and
// index 1 gives "Wood_Break1".
std::string AudioName::GetAudioByIndex(std::string_view name, int index) {
  const auto found = std::find_if(kCounted.begin(), kCounted.end(),
                                  [&](const AudioName::CountedSound& c) { return c.name == name; });
  // Names without a row, UNUIClick among them, end here with an error in the log and an empty key.
  if (found == kCounted.end()) {
    Qeth_Debug::LogError(std::string(name) + " cant find");
    return "";
  }
  const int count = found->count;
  // Too high a number falls back to the last variant: MissHit has 4, so 9 gives "MissHit4" and a
  // warning.
  if (index > count) {
    Qeth_Debug::LogWarning(std::string(name) + " only has " + std::to_string(count));
    index = count;
  } else if (index == -1) {
    // The bound is one past the count so that the last variant can be drawn too.
    index = Random::Range(1, count + 1);
  }
  return std::string(name) + std::to_string(index);
}

}  // namespace holdout
