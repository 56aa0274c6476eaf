/*
 * Reads and writes the level file's records in the Protocol Buffers wire format. A constexpr table
 * per record pairs field numbers with members: ReadFields looks up each key in it and reads by the
 * member's type, and WriteFields hands the same members to Out. Nested records come back through
 * KivaSerialize::Read and Write, read under a limit of their own and written to a buffer of their
 * own. The caller must set a limit for the outermost message before reading. Serialize and
 * Deserialize reach the same functions through a key, the type's position in KnownTypes.
 */
#include "data/kiva_serialize.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/wire_streams.h"

namespace holdout {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;

namespace {

// The low three bits of a key. The group types 3 and 4 have no name here, as no table field is
// read from them; in unknown fields SkipField deals with them.
enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5 };

[[noreturn]] void Fail(const char* what) { throw LevelFileError(what); }

// A key is the field number shifted left by three bits, plus the wire type: key 18 (0x12) is field
// 2 with wire type 2.
int FieldNumber(const WireReader& reader) { return static_cast<int>(reader.tag >> 3); }
uint32_t WireTypeOf(const WireReader& reader) { return reader.tag & 7; }

void Expect(const WireReader& reader, uint32_t wireType) {
  if (WireTypeOf(reader) != wireType) Fail("a field of the level file has the wrong wire type");
}

// The next field's key, or false at the end of the current message. Every message, the outermost
// too, runs under a limit, so that the end is told apart from data cut inside a key.
bool NextField(WireReader& reader) {
  // BytesUntilLimit is -1 when no limit is set, so a message read without one would not end here
  // but fail at the next check.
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
  // The number -1 arrives as 0xFFFFFFFFFFFFFFFF; its low half 0xFFFFFFFF becomes -1 again. The
  // high half is dropped unchecked.
  return static_cast<int32_t>(static_cast<uint32_t>(ReadVarint(reader)));
}

// Kept apart from ReadBool because the elements of a packed span have no key whose wire type could
// be checked.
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
  // Takes over the IEEE bits as they are: 0x3F800000 becomes 1.0, and NaN or negative zero come
  // through too.
  return std::bit_cast<float>(bits);
}

// The length of a span, which must lie inside the current message.
int ReadLength(WireReader& reader) {
  Expect(reader, kLengthDelimited);
  uint32_t length = 0;
  if (!reader.in.ReadVarint32(&length)) Fail("the level file ends inside a length");
  // Compared as unsigned before the cast to int, so a length above INT_MAX is refused instead of
  // turning negative. This also needs a limit to be set: the -1 of an unlimited stream would
  // become the largest unsigned number and let every length pass.
  if (length > static_cast<uint32_t>(reader.in.BytesUntilLimit())) Fail("the level file ends inside a span");
  return static_cast<int>(length);
}

std::string ReadString(WireReader& reader) {
  const int length = ReadLength(reader);
  std::string text;
  if (!reader.in.ReadString(&text, length)) Fail("the level file ends inside a text");
  return text;
}

void Skip(WireReader& reader) {
  // The key is already consumed; its wire type tells how far the value reaches.
  if (!WireFormatLite::SkipField(&reader.in, reader.tag)) Fail("the level file ends inside an unknown field");
}

// A field's value is read by the type of the member that holds it. Repeated fields add one element a
// key; booleans also come packed into one span.
void ReadValue(WireReader& reader, int& value) { value = ReadInt(reader); }
// When the key of a scalar or text comes twice, the later value replaces the earlier one.
void ReadValue(WireReader& reader, float& value) { value = ReadFloat(reader); }
void ReadValue(WireReader& reader, bool& value) { value = ReadBool(reader); }
void ReadValue(WireReader& reader, std::string& value) { value = ReadString(reader); }
// The assignment makes the optional present, so a text sent empty stays distinct from one not
// sent.
void ReadValue(WireReader& reader, std::optional<std::string>& value) { value = ReadString(reader); }
void ReadValue(WireReader& reader, std::vector<std::string>& values) { values.push_back(ReadString(reader)); }

void ReadValue(WireReader& reader, std::vector<bool>& values) {
  // Every wire type but the packed one goes to ReadBool, which accepts a varint and throws for the
  // rest. Both forms append, so a file may mix them within one field.
  if (WireTypeOf(reader) != kLengthDelimited) {
    values.push_back(ReadBool(reader));
    return;
  }
  // The length is read before the limit is pushed, so the limit counts from the first element. A
  // span of length 2 with bytes 1 and 0 adds true and false.
  const auto limit = reader.in.PushLimit(ReadLength(reader));
  while (reader.in.BytesUntilLimit() > 0) values.push_back(ReadBoolValue(reader));
  // Puts the enclosing message's limit back, without which its remaining fields would look like
  // the end of data.
  reader.in.PopLimit(limit);
}

// A nested record starts new, so that its absent fields take their defaults.
template <class T>
void ReadValue(WireReader& reader, std::vector<T>& records) {
  // Read returns only once this limit is used up, so the stream stands exactly behind the nested
  // record when the limit is popped.
  const auto limit = reader.in.PushLimit(ReadLength(reader));
  // A reader with a key of its own over the same stream: what the nested record consumes, the
  // outer one has consumed too.
  WireReader inner(reader.in);
  KivaSerialize::Read(records.emplace_back(), inner);
  reader.in.PopLimit(limit);
}

template <class T>
void ReadValue(WireReader& reader, std::optional<std::vector<T>>& records) {
  // The list comes into being with its first element, so a field that never occurs leaves the
  // optional empty. Later elements append to the same list.
  if (!records) records.emplace();
  ReadValue(reader, *records);
}

void ReadValue(WireReader& reader, OP& op) {
  // ReadInt also checks the wire type, so a kind sent in another form fails before its number is
  // looked at.
  if (ReadInt(reader) != 0) Fail("unknown configuration kind in the level file");
  op = OP::SoundData;
}

// Writing. A scalar goes out when it is not zero, or when its default is not, so that every value
// reads back as written. Texts always go out, absent optional ones aside; lists and texts take a
// default only so that every field is written by the same call.
class Out {
 public:
  explicit Out(WireWriter& writer) : stream_(&writer.bytes), out_(&stream_) {}

  void Put(int field, int value, int fallback) {
    // A zero may be left out only if a new record holds zero as well: with a default of 10, an
    // omitted 0 would read back as 10.
    if (value == 0 && fallback == 0) return;
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_VARINT));
    // Widened with its sign first, so -1 goes out as 64 set bits in ten bytes, the form ReadInt
    // narrows again. A direct cast to 64 unsigned bits would do the same; the two steps make the
    // sign extension visible.
    out_.WriteVarint64(static_cast<uint64_t>(static_cast<int64_t>(value)));
  }
  void Put(int field, bool value, bool fallback) { Put(field, value ? 1 : 0, fallback ? 1 : 0); }
  void Put(int field, float value, float fallback) {
    // Compares bits, since -0.0 equals 0 as a number but has the bits 0x80000000; it therefore
    // goes out and keeps its sign.
    if (std::bit_cast<uint32_t>(value) == 0 && fallback == 0) return;
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_FIXED32));
    out_.WriteLittleEndian32(std::bit_cast<uint32_t>(value));
  }
  void Put(int field, const std::string& text, const std::string&) { Bytes(field, text); }
  void Put(int field, const std::optional<std::string>& text, const std::optional<std::string>&) {
    if (text) Bytes(field, *text);
  }
  void Put(int field, const std::vector<std::string>& texts, const std::vector<std::string>&) {
    for (const std::string& text : texts) Bytes(field, text);
  }
  // Every element goes out, false ones too: a list has no default to fall back on.
  void Put(int field, const std::vector<bool>& flags, const std::vector<bool>&) {
    // The fallback of true defeats the omission of zeros. Otherwise {true, false, true} would read
    // back as two elements. Each flag gets its own key, a form the reader accepts beside the
    // packed one.
    for (const bool flag : flags) Put(field, flag, true);
  }
  template <class T>
  void Put(int field, const std::vector<T>& records, const std::vector<T>&) {
    for (const T& record : records) {
      // The length stands before the content on the wire, so the record is first written to a
      // buffer. Its bytes are complete once Write returns, because the Out inside has been
      // destroyed by then.
      WireWriter inner;
      KivaSerialize::Write(record, inner);
      Bytes(field, inner.bytes);
    }
  }
  template <class T>
  void Put(int field, const std::optional<std::vector<T>>& records, const std::optional<std::vector<T>>&) {
    // An absent list and an empty one both leave no bytes.
    if (records) Put(field, *records, {});
  }
  void Put(int field, OP op, OP fallback) {
    // Checked before the key is written, so a refused kind adds nothing to this field.
    if (op != OP::SoundData) throw LevelFileError("unknown configuration kind");
    Put(field, static_cast<int>(op), static_cast<int>(fallback));
  }

 private:
  void Bytes(int field, const std::string& bytes) {
    out_.WriteTag(WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED));
    out_.WriteVarint32(static_cast<uint32_t>(bytes.size()));
    out_.WriteString(bytes);
  }

  // The order of these two matters: out_ is built on stream_, and is destroyed first, when it
  // hands its unused buffer space back to stream_.
  StringOutputStream stream_;
  CodedOutputStream out_;
};

// A record's fields are listed once, in a table of field numbers and members, which drives both the
// reading and the writing. Fields go out in the table's order, that of their numbers; the defaults are
// those of a new record.
template <class Record, class Member>
struct Field {
  int number;
  Member Record::*member;
};
// Lets the tables below deduce record and member type from the member pointer.
template <class Record, class Member>
Field(int, Member Record::*) -> Field<Record, Member>;

template <class Record, class... Fields>
void ReadFields(Record& record, WireReader& reader, const std::tuple<Fields...>& fields) {
  while (NextField(reader)) {
    // The field of the key's number reads its value; a number of no field is skipped.
    const int number = FieldNumber(reader);
    // The fold tries the entries in order and stops at the first match, because the comma makes a
    // matched entry true. In the wave table number 2 fails against Items, then reads needWait;
    // number 9 matches nothing and leaves known false.
    const bool known = std::apply(
        [&](const auto&... field) {
          return ((field.number == number && (ReadValue(reader, record.*field.member), true)) || ...);
        },
        fields);
    // Must consume the value, or the next key would be read from the middle of it.
    if (!known) Skip(reader);
  }
}

template <class Record, class... Fields>
void WriteFields(const Record& record, WireWriter& writer, const std::tuple<Fields...>& fields) {
  // Built once per record type and only read afterwards.
  static const Record defaults{};
  // The coded stream buffers, so the writer's bytes are complete only when this object is
  // destroyed at the end of the function.
  Out out(writer);
  // The comma fold runs from left to right, which makes the table's order the order of the bytes.
  std::apply(
      [&](const auto&... field) {
        (out.Put(field.number, record.*field.member, defaults.*field.member), ...);
      },
      fields);
}

// The numbers in these tables are the file format: changing one makes existing files read into the
// wrong member or skip the field. A member without an entry is neither read nor written, and keeps
// its default on reading.
constexpr std::tuple kConfigFields{Field{1, &ProConfig::op}};

constexpr std::tuple kSoundCfgFields{Field{1, &ProSoundCfg::ID}, Field{2, &ProSoundCfg::name},
                                     Field{3, &ProSoundCfg::vol}};

constexpr std::tuple kSoundFamilyFields{Field{1, &ProSoundFamily::F}};

constexpr std::tuple kAllLevelFields{Field{1, &AllLevelData::Levels}, Field{2, &AllLevelData::SpecialLevels},
                                     Field{3, &AllLevelData::Enemys}};

constexpr std::tuple kLevelFields{
    Field{1, &LevelData::LevelName},    Field{2, &LevelData::Waves},
    Field{3, &LevelData::Survivors},    Field{4, &LevelData::Ambient},
    Field{5, &LevelData::SceneID},      Field{6, &LevelData::ABID},
    Field{7, &LevelData::LevelEvent},   Field{8, &LevelData::TimeBeforeStart},
    Field{9, &LevelData::TimeAfterEnd}, Field{10, &LevelData::DistanceCount},
    Field{11, &LevelData::PropActive},  Field{12, &LevelData::LevelTotalEnemyCount},
    Field{13, &LevelData::LevelType},   Field{14, &LevelData::LevelHPRate},
    Field{15, &LevelData::ExtraCouns},
};

constexpr std::tuple kEnemyFields{
    Field{1, &EnemyData::MaxHp},     Field{2, &EnemyData::MaxSpeed},   Field{3, &EnemyData::MinSpeed},
    Field{4, &EnemyData::Attack},    Field{5, &EnemyData::type},       Field{6, &EnemyData::BaseSpeed},
    Field{7, &EnemyData::LeftArmHP}, Field{8, &EnemyData::RightArmHP},
};

constexpr std::tuple kWaveFields{Field{1, &WaveData::Items}, Field{2, &WaveData::needWait}};

constexpr std::tuple kItemFields{
    Field{1, &ItemData::routeIndex},  Field{2, &ItemData::startIndex},  Field{3, &ItemData::timeToNext},
    Field{4, &ItemData::type},        Field{5, &ItemData::totalCount},  Field{6, &ItemData::baseInvoke},
    Field{7, &ItemData::addFloat},    Field{8, &ItemData::minusFloat},  Field{9, &ItemData::routeID},
    Field{10, &ItemData::startLayer}, Field{11, &ItemData::propID},     Field{12, &ItemData::needWait},
    Field{13, &ItemData::LimitTime},  Field{14, &ItemData::ArriveTime},
};

constexpr std::tuple kSurvivorFields{Field{1, &SurvivorData::routeIndex}, Field{2, &SurvivorData::startIndex},
                                     Field{3, &SurvivorData::endIndex}, Field{4, &SurvivorData::type}};

template <class T>
void DeserializeAs(std::any& value, WireReader& reader) {
  // An empty any gets a new record; a filled one is read into in place through the reference cast
  // below, so that its fields survive where the message has none.
  if (!value.has_value()) value = T{};
  KivaSerialize::Read(std::any_cast<T&>(value), reader);
}

// The record types by key: the key table and both dispatches follow this one list.
using KnownTypes = std::tuple<ProSoundCfg, ProConfig, ProSoundFamily, AllLevelData, LevelData, EnemyData,
                              WaveData, ItemData, SurvivorData, OP>;
// Keys are positions in the list above, from 0 for ProSoundCfg to 9 for OP, so inserting or
// reordering types changes the keys.
constexpr size_t kKnownTypeCount = std::tuple_size_v<KnownTypes>;

// Calls `action` with the key's record type as a std::type_identity; false for a key of no type.
template <class Action, size_t... I>
bool WithKnownType(int key, const Action& action, std::index_sequence<I...>) {
  // Compiles the action for each type but runs it for at most one. Negative keys match no
  // position, so the -1 of GetKeyImpl ends as false.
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
  // The header fixes the size at 10. A type added to KnownTypes without changing it there does not
  // compile, since the array types then differ.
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
  // The cast throws std::bad_any_cast when the value is empty or holds a type other than the
  // key's.
  WithKnownType(
      key, [&]<class T>(std::type_identity<T>) { Write(std::any_cast<const T&>(value), writer); },
      std::make_index_sequence<kKnownTypeCount>{});
}

std::any KivaSerialize::Deserialize(int key, std::any value, WireReader& reader) {
  const bool known = WithKnownType(
      key, [&]<class T>(std::type_identity<T>) { DeserializeAs<T>(value, reader); },
      std::make_index_sequence<kKnownTypeCount>{});
  // An unknown key has read nothing, so the stream has not moved.
  if (!known) return {};
  return value;
}

// These overloads only tie a record to its table. They are also where ReadValue returns for nested
// records, so a new nested type needs both a Read and a Write here.
void KivaSerialize::Read(ProSoundCfg& record, WireReader& reader) {
  ReadFields(record, reader, kSoundCfgFields);
}
void KivaSerialize::Read(ProConfig& record, WireReader& reader) { ReadFields(record, reader, kConfigFields); }
void KivaSerialize::Read(ProSoundFamily& record, WireReader& reader) {
  ReadFields(record, reader, kSoundFamilyFields);
}
void KivaSerialize::Read(AllLevelData& record, WireReader& reader) {
  ReadFields(record, reader, kAllLevelFields);
}
void KivaSerialize::Read(LevelData& record, WireReader& reader) { ReadFields(record, reader, kLevelFields); }
void KivaSerialize::Read(EnemyData& record, WireReader& reader) { ReadFields(record, reader, kEnemyFields); }
void KivaSerialize::Read(WaveData& record, WireReader& reader) { ReadFields(record, reader, kWaveFields); }
void KivaSerialize::Read(ItemData& record, WireReader& reader) { ReadFields(record, reader, kItemFields); }
void KivaSerialize::Read(SurvivorData& record, WireReader& reader) {
  ReadFields(record, reader, kSurvivorFields);
}

// Writing appends to the writer's bytes and adds no length of its own. Two records put into one
// writer run together, and only nesting through Out::Put marks where one ends.
void KivaSerialize::Write(const ProSoundCfg& record, WireWriter& writer) {
  WriteFields(record, writer, kSoundCfgFields);
}
void KivaSerialize::Write(const ProConfig& record, WireWriter& writer) {
  WriteFields(record, writer, kConfigFields);
}
void KivaSerialize::Write(const ProSoundFamily& record, WireWriter& writer) {
  WriteFields(record, writer, kSoundFamilyFields);
}
void KivaSerialize::Write(const AllLevelData& record, WireWriter& writer) {
  WriteFields(record, writer, kAllLevelFields);
}
void KivaSerialize::Write(const LevelData& record, WireWriter& writer) {
  WriteFields(record, writer, kLevelFields);
}
void KivaSerialize::Write(const EnemyData& record, WireWriter& writer) {
  WriteFields(record, writer, kEnemyFields);
}
void KivaSerialize::Write(const WaveData& record, WireWriter& writer) {
  WriteFields(record, writer, kWaveFields);
}
void KivaSerialize::Write(const ItemData& record, WireWriter& writer) {
  WriteFields(record, writer, kItemFields);
}
void KivaSerialize::Write(const SurvivorData& record, WireWriter& writer) {
  WriteFields(record, writer, kSurvivorFields);
}

// A bare kind reads and writes as the configuration record that holds it.
void KivaSerialize::Read(OP& value, WireReader& reader) {
  // Starts from the caller's value, so that a message without the field leaves it unchanged.
  ProConfig config{.op = value};
  Read(config, reader);
  value = config.op;
}

void KivaSerialize::Write(OP value, WireWriter& writer) { Write(ProConfig{.op = value}, writer); }

}  // namespace holdout
