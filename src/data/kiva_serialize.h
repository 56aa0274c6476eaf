#pragma once

#include <any>
#include <array>
#include <stdexcept>
#include <typeindex>

#include "data/all_level_data.h"

namespace holdout {

/// A level file that cannot be read: data that ends early, a field of the wrong wire type, a boolean
/// other than 0 or 1, or an unknown configuration kind.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The wire-level streams of the Protocol Buffers library, kept out of headers.
class WireReader;
class WireWriter;

/// The level file's codec: one read and one write operation per record type, in the wire format
/// that `protoc` writes from the level sources.
class KivaSerialize {
 public:
  /// The record types by key.
  static const std::array<std::type_index, 10>& knownTypes();
  /// The type's position in `knownTypes`, -1 for any other type.
  static int GetKeyImpl(std::type_index type);
  /// Writes `value` with the writer of the key's record type; any other key writes nothing.
  static void Serialize(int key, const std::any& value, WireWriter& writer);
  /// Reads into `value` (empty: a new record) with the reader of the key's record type; any other key
  /// gives nothing. A value of another type throws std::bad_any_cast.
  static std::any Deserialize(int key, std::any value, WireReader& reader);

  // Each reads the rest of the current message into the record, so that absent fields keep what the
  // record holds: its defaults, when it is new.
  static void Read(ProSoundCfg& record, WireReader& reader);
  static void Read(ProConfig& record, WireReader& reader);
  static void Read(ProSoundFamily& record, WireReader& reader);
  static void Read(AllLevelData& record, WireReader& reader);
  static void Read(LevelData& record, WireReader& reader);
  static void Read(EnemyData& record, WireReader& reader);
  static void Read(WaveData& record, WireReader& reader);
  static void Read(ItemData& record, WireReader& reader);
  static void Read(SurvivorData& record, WireReader& reader);
  static void Read(OP& value, WireReader& reader);

  static void Write(const ProSoundCfg& record, WireWriter& writer);
  static void Write(const ProConfig& record, WireWriter& writer);
  static void Write(const ProSoundFamily& record, WireWriter& writer);
  static void Write(const AllLevelData& record, WireWriter& writer);
  static void Write(const LevelData& record, WireWriter& writer);
  static void Write(const EnemyData& record, WireWriter& writer);
  static void Write(const WaveData& record, WireWriter& writer);
  static void Write(const ItemData& record, WireWriter& writer);
  static void Write(const SurvivorData& record, WireWriter& writer);
  static void Write(OP value, WireWriter& writer);
};

}  // namespace holdout
