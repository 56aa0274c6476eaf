#include "data/kiva_serialize.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "data/wire_streams.h"

namespace holdout {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

namespace {

enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5 };

[[noreturn]] void Fail(const char* what) { throw LevelFileError(what); }

uint32_t FieldNumber(const WireReader& reader) { return reader.tag >> 3; }
uint32_t WireTypeOf(const WireReader& reader) { return reader.tag & 7; }

void Expect(const WireReader& reader, uint32_t wireType) {
  if (WireTypeOf(reader) != wireType) Fail("a field of the level file has the wrong wire type");
}

// The next field's key, or false at the end of the current message. Every message, the outermost
// too, runs under a limit, so that the end is told apart from data cut inside a key.
bool NextField(WireReader& reader) {
  if (reader.in.BytesUntilLimit() == 0) return false;
  reader.tag = reader.in.ReadTag();
  if (reader.tag == 0) Fail("the level file ends inside a key or holds field 0");
  return true;
}

uint64_t ReadVarint(WireReader& reader) {
  uint64_t value = 0;
  if (!reader.in.ReadVarint64(&value)) Fail("the level file ends inside a number");
  return value;
}

// Ints are sent as the two's complement of 64 bits; the low 32 are the value.
int ReadInt(WireReader& reader) {
  Expect(reader, kVarint);
  return static_cast<int32_t>(static_cast<uint32_t>(ReadVarint(reader)));
}

bool ReadBoolValue(WireReader& reader) {
  const uint64_t value = ReadVarint(reader);
  if (value > 1) Fail("a boolean of the level file is neither 0 nor 1");
  return value == 1;
}

bool ReadBool(WireReader& reader) {
  Expect(reader, kVarint);
  return ReadBoolValue(reader);
}

float ReadFloat(WireReader& reader) {
  Expect(reader, kFixed32);
  uint32_t bits = 0;
  if (!reader.in.ReadLittleEndian32(&bits)) Fail("the level file ends inside a number");
  return std::bit_cast<float>(bits);
}

// The length of a span, which must lie inside the current message.
int ReadLength(WireReader& reader) {
  Expect(reader, kLengthDelimited);
  uint32_t length = 0;
  if (!reader.in.ReadVarint32(&length)) Fail("the level file ends inside a length");
  if (length > static_cast<uint32_t>(reader.in.BytesUntilLimit())) Fail("the level file ends inside a span");
  return static_cast<int>(length);
}

std::string ReadString(WireReader& reader) {
  const int length = ReadLength(reader);
  std::string text;
  if (!reader.in.ReadString(&text, length)) Fail("the level file ends inside a text");
  return text;
}

template <class T>
T ReadMessage(WireReader& reader) {
  const int length = ReadLength(reader);
  const auto limit = reader.in.PushLimit(length);
  T record;
  WireReader inner(reader.in);
  KivaSerialize::Read(record, inner);
  reader.in.PopLimit(limit);
  return record;
}

void ReadOp(WireReader& reader, OP& op) {
  if (ReadInt(reader) != 0) Fail("unknown configuration kind in the level file");
  op = OP::SoundData;
}

void Skip(WireReader& reader) {
  if (!WireFormatLite::SkipField(&reader.in, reader.tag)) Fail("the level file ends inside an unknown field");
}

// Writing. A scalar goes out when it is not zero, or when its default is not, so that every value
// reads back as written.
class Out {
 public:
  explicit Out(WireWriter& writer) : stream_(&writer.bytes), out_(&stream_) {}

  void Int(int field, int value, int fallback) {
    if (value == 0 && fallback == 0) return;
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_VARINT));
    out_.WriteVarint64(static_cast<uint64_t>(static_cast<int64_t>(value)));
  }
  void Bool(int field, bool value, bool fallback) { Int(field, value ? 1 : 0, fallback ? 1 : 0); }
  void Float(int field, float value, float fallback) {
    if (std::bit_cast<uint32_t>(value) == 0 && fallback == 0) return;
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_FIXED32));
    out_.WriteLittleEndian32(std::bit_cast<uint32_t>(value));
  }
  void Bytes(int field, const std::string& bytes) {
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED));
    out_.WriteVarint32(static_cast<uint32_t>(bytes.size()));
    out_.WriteString(bytes);
  }
  template <class T>
  void Message(int field, const T& record) {
    WireWriter inner;
    KivaSerialize::Write(record, inner);
    Bytes(field, inner.bytes);
  }
  template <class T>
  void Messages(int field, const std::vector<T>& records) {
    for (const T& record : records) Message(field, record);
  }

 private:
  StringOutputStream stream_;
  CodedOutputStream out_;
};

template <class T>
void DeserializeAs(std::any& value, WireReader& reader) {
  if (!value.has_value()) value = T{};
  KivaSerialize::Read(std::any_cast<T&>(value), reader);
}

// The record types by key: the key table and both dispatches follow this one list.
using KnownTypes = std::tuple<ProSoundCfg, ProConfig, ProSoundFamily, AllLevelData, LevelData, EnemyData,
                              WaveData, ItemData, SurvivorData, OP>;
constexpr size_t kKnownTypeCount = std::tuple_size_v<KnownTypes>;

// Calls `action` with the key's record type as a std::type_identity; false for a key of no type.
template <class Action, size_t... I>
bool WithKnownType(int key, const Action& action, std::index_sequence<I...>) {
  return ((key == static_cast<int>(I) &&
           (action(std::type_identity<std::tuple_element_t<I, KnownTypes>>{}), true)) ||
          ...);
}

template <size_t... I>
std::array<std::type_index, sizeof...(I)> KnownTypeIndices(std::index_sequence<I...>) {
  return {std::type_index(typeid(std::tuple_element_t<I, KnownTypes>))...};
}

}  // namespace

const std::map<OP, std::type_index>& ProConfig::Table() {
  static const std::map<OP, std::type_index> table = {{OP::SoundData, typeid(ProSoundCfg)}};
  return table;
}

const std::array<std::type_index, 10>& KivaSerialize::knownTypes() {
  static const std::array<std::type_index, 10> types =
      KnownTypeIndices(std::make_index_sequence<kKnownTypeCount>{});
  return types;
}

int KivaSerialize::GetKeyImpl(std::type_index type) {
  const auto& types = knownTypes();
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == type) return static_cast<int>(i);
  return -1;
}

void KivaSerialize::Serialize(int key, const std::any& value, WireWriter& writer) {
  WithKnownType(
      key, [&]<class T>(std::type_identity<T>) { Write(std::any_cast<const T&>(value), writer); },
      std::make_index_sequence<kKnownTypeCount>{});
}

std::any KivaSerialize::Deserialize(int key, std::any value, WireReader& reader) {
  const bool known = WithKnownType(
      key, [&]<class T>(std::type_identity<T>) { DeserializeAs<T>(value, reader); },
      std::make_index_sequence<kKnownTypeCount>{});
  if (!known) return {};
  return value;
}

void KivaSerialize::Read(ProSoundCfg& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.ID = ReadInt(reader);
        break;
      case 2:
        record.name = ReadString(reader);
        break;
      case 3:
        record.vol = ReadFloat(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(ProConfig& record, WireReader& reader) {
  while (NextField(reader)) {
    if (FieldNumber(reader) == 1)
      ReadOp(reader, record.op);
    else
      Skip(reader);
  }
}

void KivaSerialize::Read(ProSoundFamily& record, WireReader& reader) {
  while (NextField(reader)) {
    if (FieldNumber(reader) == 1) {
      if (!record.F) record.F.emplace();
      record.F->push_back(ReadMessage<ProSoundCfg>(reader));
    } else {
      Skip(reader);
    }
  }
}

void KivaSerialize::Read(AllLevelData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.Levels.push_back(ReadMessage<LevelData>(reader));
        break;
      case 2:
        record.SpecialLevels.push_back(ReadMessage<LevelData>(reader));
        break;
      case 3:
        record.Enemys.push_back(ReadMessage<EnemyData>(reader));
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(LevelData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.LevelName = ReadString(reader);
        break;
      case 2:
        record.Waves.push_back(ReadMessage<WaveData>(reader));
        break;
      case 3:
        record.Survivors.push_back(ReadMessage<SurvivorData>(reader));
        break;
      case 4:
        record.Ambient = ReadString(reader);
        break;
      case 5:
        record.SceneID = ReadString(reader);
        break;
      case 6:
        record.ABID = ReadString(reader);
        break;
      case 7:
        record.LevelEvent.push_back(ReadString(reader));
        break;
      case 8:
        record.TimeBeforeStart = ReadFloat(reader);
        break;
      case 9:
        record.TimeAfterEnd = ReadFloat(reader);
        break;
      case 10:
        record.DistanceCount = ReadFloat(reader);
        break;
      case 11:
        if (WireTypeOf(reader) == kLengthDelimited) {
          const auto limit = reader.in.PushLimit(ReadLength(reader));
          while (reader.in.BytesUntilLimit() > 0) record.PropActive.push_back(ReadBoolValue(reader));
          reader.in.PopLimit(limit);
        } else {
          record.PropActive.push_back(ReadBool(reader));
        }
        break;
      case 12:
        record.LevelTotalEnemyCount = ReadInt(reader);
        break;
      case 13:
        record.LevelType = ReadInt(reader);
        break;
      case 14:
        record.LevelHPRate = ReadFloat(reader);
        break;
      case 15:
        record.ExtraCouns = ReadInt(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(EnemyData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.MaxHp = ReadInt(reader);
        break;
      case 2:
        record.MaxSpeed = ReadFloat(reader);
        break;
      case 3:
        record.MinSpeed = ReadFloat(reader);
        break;
      case 4:
        record.Attack = ReadFloat(reader);
        break;
      case 5:
        record.type = ReadInt(reader);
        break;
      case 6:
        record.BaseSpeed = ReadFloat(reader);
        break;
      case 7:
        record.LeftArmHP = ReadFloat(reader);
        break;
      case 8:
        record.RightArmHP = ReadFloat(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(WaveData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.Items.push_back(ReadMessage<ItemData>(reader));
        break;
      case 2:
        record.needWait = ReadBool(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(ItemData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.routeIndex = ReadInt(reader);
        break;
      case 2:
        record.startIndex = ReadInt(reader);
        break;
      case 3:
        record.timeToNext = ReadFloat(reader);
        break;
      case 4:
        record.type = ReadInt(reader);
        break;
      case 5:
        record.totalCount = ReadInt(reader);
        break;
      case 6:
        record.baseInvoke = ReadFloat(reader);
        break;
      case 7:
        record.addFloat = ReadFloat(reader);
        break;
      case 8:
        record.minusFloat = ReadFloat(reader);
        break;
      case 9:
        record.routeID = ReadInt(reader);
        break;
      case 10:
        record.startLayer = ReadInt(reader);
        break;
      case 11:
        record.propID = ReadInt(reader);
        break;
      case 12:
        record.needWait = ReadInt(reader);
        break;
      case 13:
        record.LimitTime = ReadFloat(reader);
        break;
      case 14:
        record.ArriveTime = ReadFloat(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(SurvivorData& record, WireReader& reader) {
  while (NextField(reader)) {
    switch (FieldNumber(reader)) {
      case 1:
        record.routeIndex = ReadInt(reader);
        break;
      case 2:
        record.startIndex = ReadInt(reader);
        break;
      case 3:
        record.endIndex = ReadInt(reader);
        break;
      case 4:
        record.type = ReadInt(reader);
        break;
      default:
        Skip(reader);
    }
  }
}

void KivaSerialize::Read(OP& value, WireReader& reader) {
  while (NextField(reader)) {
    if (FieldNumber(reader) == 1)
      ReadOp(reader, value);
    else
      Skip(reader);
  }
}

void KivaSerialize::Write(const ProSoundCfg& record, WireWriter& writer) {
  Out out(writer);
  out.Int(1, record.ID, 0);
  if (record.name) out.Bytes(2, *record.name);
  out.Float(3, record.vol, 0);
}

void KivaSerialize::Write(const ProConfig& record, WireWriter& writer) { Write(record.op, writer); }

void KivaSerialize::Write(const ProSoundFamily& record, WireWriter& writer) {
  Out out(writer);
  if (record.F) out.Messages(1, *record.F);
}

void KivaSerialize::Write(const AllLevelData& record, WireWriter& writer) {
  Out out(writer);
  out.Messages(1, record.Levels);
  out.Messages(2, record.SpecialLevels);
  out.Messages(3, record.Enemys);
}

void KivaSerialize::Write(const LevelData& record, WireWriter& writer) {
  const LevelData defaults;
  Out out(writer);
  out.Bytes(1, record.LevelName);
  out.Messages(2, record.Waves);
  out.Messages(3, record.Survivors);
  out.Bytes(4, record.Ambient);
  out.Bytes(5, record.SceneID);
  out.Bytes(6, record.ABID);
  for (const std::string& event : record.LevelEvent) out.Bytes(7, event);
  out.Float(8, record.TimeBeforeStart, defaults.TimeBeforeStart);
  out.Float(9, record.TimeAfterEnd, defaults.TimeAfterEnd);
  out.Float(10, record.DistanceCount, defaults.DistanceCount);
  // Every element goes out, false ones too: a list has no default to fall back on.
  for (const bool active : record.PropActive) out.Bool(11, active, true);
  out.Int(12, record.LevelTotalEnemyCount, defaults.LevelTotalEnemyCount);
  out.Int(13, record.LevelType, defaults.LevelType);
  out.Float(14, record.LevelHPRate, defaults.LevelHPRate);
  out.Int(15, record.ExtraCouns, defaults.ExtraCouns);
}

void KivaSerialize::Write(const EnemyData& record, WireWriter& writer) {
  const EnemyData defaults;
  Out out(writer);
  out.Int(1, record.MaxHp, defaults.MaxHp);
  out.Float(2, record.MaxSpeed, defaults.MaxSpeed);
  out.Float(3, record.MinSpeed, defaults.MinSpeed);
  out.Float(4, record.Attack, defaults.Attack);
  out.Int(5, record.type, defaults.type);
  out.Float(6, record.BaseSpeed, defaults.BaseSpeed);
  out.Float(7, record.LeftArmHP, defaults.LeftArmHP);
  out.Float(8, record.RightArmHP, defaults.RightArmHP);
}

void KivaSerialize::Write(const WaveData& record, WireWriter& writer) {
  Out out(writer);
  out.Messages(1, record.Items);
  out.Bool(2, record.needWait, false);
}

void KivaSerialize::Write(const ItemData& record, WireWriter& writer) {
  const ItemData defaults;
  Out out(writer);
  out.Int(1, record.routeIndex, defaults.routeIndex);
  out.Int(2, record.startIndex, defaults.startIndex);
  out.Float(3, record.timeToNext, defaults.timeToNext);
  out.Int(4, record.type, defaults.type);
  out.Int(5, record.totalCount, defaults.totalCount);
  out.Float(6, record.baseInvoke, defaults.baseInvoke);
  out.Float(7, record.addFloat, defaults.addFloat);
  out.Float(8, record.minusFloat, defaults.minusFloat);
  out.Int(9, record.routeID, defaults.routeID);
  out.Int(10, record.startLayer, defaults.startLayer);
  out.Int(11, record.propID, defaults.propID);
  out.Int(12, record.needWait, defaults.needWait);
  out.Float(13, record.LimitTime, defaults.LimitTime);
  out.Float(14, record.ArriveTime, defaults.ArriveTime);
}

void KivaSerialize::Write(const SurvivorData& record, WireWriter& writer) {
  const SurvivorData defaults;
  Out out(writer);
  out.Int(1, record.routeIndex, defaults.routeIndex);
  out.Int(2, record.startIndex, defaults.startIndex);
  out.Int(3, record.endIndex, defaults.endIndex);
  out.Int(4, record.type, defaults.type);
}

void KivaSerialize::Write(OP value, WireWriter& writer) {
  if (value != OP::SoundData) throw LevelFileError("unknown configuration kind");
  Out out(writer);
  out.Int(1, static_cast<int>(value), 0);
}

}  // namespace holdout
