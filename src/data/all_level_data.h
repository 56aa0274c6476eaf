#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

// The level designers' records, as the level file carries them. Every default below is part of the
// file format: a field that the file leaves out keeps it.
namespace holdout {

/// Kind tag of a configuration record.
enum class OP : uint8_t { SoundData = 0 };

/// Base of the level and sound records.
struct ProConfig {
  OP op = OP::SoundData;

  bool operator==(const ProConfig&) const = default;

  /// Which record type belongs to which kind; nothing in the game reads it.
  static const std::map<OP, std::type_index>& Table();
};

enum class LevelType { NORMAL_LEVEL = 0, GUNSHOT_LEVEL = 1 };

/// One spawn instruction of a wave.
struct ItemData : ProConfig {
  int routeIndex = 1;
  int startIndex = 0;
  float timeToNext = 1;
  int type = 1;
  int totalCount = 0;
  float baseInvoke = 0;
  float addFloat = 0;
  float minusFloat = 0;
  int routeID = 4;
  int startLayer = 2;
  int propID = 26;
  int needWait = 1;
  float LimitTime = 15;
  float ArriveTime = 0;

  ItemData Clone() const { return *this; }
  bool operator==(const ItemData&) const = default;
};

/// One wave of a level.
struct WaveData : ProConfig {
  std::vector<ItemData> Items;
  bool needWait = false;

  bool operator==(const WaveData&) const = default;
};

/// Where a survivor of a level stands.
struct SurvivorData : ProConfig {
  int routeIndex = 1;
  int startIndex = 1;
  int endIndex = 1;
  int type = 1;

  bool operator==(const SurvivorData&) const = default;
};

/// One row of the enemy stat table.
struct EnemyData : ProConfig {
  int MaxHp = 30;
  float MaxSpeed = 1;
  float MinSpeed = 0.9f;
  float Attack = 1;
  int type = 1;
  float BaseSpeed = 1;
  float LeftArmHP = 10000;
  float RightArmHP = 10000;

  bool operator==(const EnemyData&) const = default;
};

/// One level: its waves, survivors, events and settings.
struct LevelData : ProConfig {
  std::string LevelName = "new level";
  std::vector<WaveData> Waves;
  std::vector<SurvivorData> Survivors;
  std::string Ambient;
  std::string SceneID = "1";
  std::string ABID;
  std::vector<std::string> LevelEvent;
  float TimeBeforeStart = 4;
  float TimeAfterEnd = 2;
  float DistanceCount = 1;
  std::vector<bool> PropActive;
  int LevelTotalEnemyCount = 0;
  int LevelType = 0;  // a holdout::LevelType value
  float LevelHPRate = 1;
  int ExtraCouns = 0;

  bool operator==(const LevelData&) const = default;
};

/// The whole level file: normal levels, special levels and the enemy stat table.
struct AllLevelData : ProConfig {
  std::vector<LevelData> Levels;
  std::vector<LevelData> SpecialLevels;
  std::vector<EnemyData> Enemys;

  bool operator==(const AllLevelData&) const = default;
};

/// A sound configuration; the level file does not carry it, but its codec knows it.
struct ProSoundCfg : ProConfig {
  int ID = 0;
  std::optional<std::string> name;
  float vol = 0;

  bool operator==(const ProSoundCfg&) const = default;
};

struct ProSoundFamily : ProConfig {
  std::optional<std::vector<ProSoundCfg>> F;

  bool operator==(const ProSoundFamily&) const = default;
};

}  // namespace holdout
