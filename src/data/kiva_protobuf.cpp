/*
 * Applies the record codec to whole buffers: bytes are read through a stream limited to their
 * size, and written records are moved out of a WireWriter. The templates are defined here only, so
 * a record type needs an entry in the instantiation list at the end or its callers do not link.
 */
#include "data/kiva_protobuf.h"

#include <google/protobuf/io/coded_stream.h>

#include <climits>

#include "data/kiva_serialize.h"
#include "data/wire_streams.h"

namespace holdout {

template <class T>
T KivaProtobuf::deserializeProtoObj(std::string_view bytes) {
  // The stream counts in int, so a larger size would not survive the casts below.
  if (bytes.size() > INT_MAX) throw LevelFileError("the level file is too large");
  google::protobuf::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                static_cast<int>(bytes.size()));
  // The outermost message runs under a limit too, which tells its end from data cut inside a key.
  stream.PushLimit(static_cast<int>(bytes.size()));
  WireReader reader(stream);
  // The braces give a bare OP a zero start as well, not just the structs.
  T record{};
  KivaSerialize::Read(record, reader);
  return record;
}

template <class T>
std::string KivaProtobuf::serializeProtoObject(const T& obj) {
  WireWriter writer;
  KivaSerialize::Write(obj, writer);
  return std::move(writer.bytes);
}

#define HOLDOUT_LEVEL_FILE_RECORD(T)                                 \
  template T KivaProtobuf::deserializeProtoObj<T>(std::string_view); \
  template std::string KivaProtobuf::serializeProtoObject<T>(const T&);
HOLDOUT_LEVEL_FILE_RECORD(ProSoundCfg)
HOLDOUT_LEVEL_FILE_RECORD(ProConfig)
HOLDOUT_LEVEL_FILE_RECORD(ProSoundFamily)
HOLDOUT_LEVEL_FILE_RECORD(AllLevelData)
HOLDOUT_LEVEL_FILE_RECORD(LevelData)
HOLDOUT_LEVEL_FILE_RECORD(EnemyData)
HOLDOUT_LEVEL_FILE_RECORD(WaveData)
HOLDOUT_LEVEL_FILE_RECORD(ItemData)
HOLDOUT_LEVEL_FILE_RECORD(SurvivorData)
HOLDOUT_LEVEL_FILE_RECORD(OP)
#undef HOLDOUT_LEVEL_FILE_RECORD

}  // namespace holdout
