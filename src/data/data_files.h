#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/all_level_data.h"
#include "data/all_weapon_data.h"
#include "data/engine_cfg.h"
#include "data/player_data.h"

// Reading and writing the data files, apart from the data store so that they run without a scene.
// Every error names the file.
namespace holdout {

template <class T>
struct DataFileResult {
  std::optional<T> value;
  std::string error;  // set when there is no value

  explicit operator bool() const { return value.has_value(); }
};

/// The level file of the read-only folder; it must hold a level.
DataFileResult<AllLevelData> ReadLevelFile(std::string_view name);
/// The weapon table of the read-only folder; it must hold a weapon.
DataFileResult<AllWeaponData> ReadWeaponTable(std::string_view name);
/// The engine configuration of the read-only folder.
DataFileResult<EngineCfg> ReadEngineCfg(std::string_view name);

/// Texts to records; members that a text lacks keep their defaults. `file` names it in errors.
DataFileResult<AllWeaponData> ParseWeaponTable(std::string_view text, std::string_view file);
DataFileResult<EngineCfg> ParseEngineCfg(std::string_view text, std::string_view file);
DataFileResult<PlayerData> ParsePlayerData(std::string_view text, std::string_view file);
/// The record as stored: pretty-printed JSON, members in order, after a byte-order mark.
std::string PlayerDataText(const PlayerData& record);

/// How reading the player's record went.
enum class PlayerRecordStatus { Loaded = 0, New = 1, Damaged = 2 };

struct PlayerRecordLoad {
  PlayerRecordStatus status = PlayerRecordStatus::New;
  PlayerData record;
  std::string error;       // for a damaged record: what was wrong and where the old file was kept
  bool keptAside = false;  // the damaged file was moved out of the way, so saving cannot lose it
};

/// The record of the player's folder. A missing or empty file gives a new record. One that cannot be
/// read or parsed also gives a new record, but is first moved aside under another name, so that
/// the next save cannot overwrite it.
PlayerRecordLoad ReadPlayerRecord(std::string_view name);
/// Replaces the record's file whole; the reason when that failed, in which case the old file stays.
std::optional<std::string> WritePlayerRecord(std::string_view name, const PlayerData& record);

/// Valid UTF-8 unchanged; each byte that does not belong to a valid sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace holdout
