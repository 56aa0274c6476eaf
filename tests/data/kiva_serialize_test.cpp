/*
 * Holds the level file reader and writer against protobuf's own runtime and against bytes written
 * by hand. Read and Write wrap the two KivaProtobuf entry points; ExpectSame compares a result
 * field by field with the class that protoc generates, and RandomLevels supplies varied input from
 * a fixed seed. Other tests pin the exact bytes written, the wire forms accepted, the failures
 * reported as LevelFileError, and the lower entry points that find a record type by its key.
 */
#include "data/kiva_serialize.h"

#include <gtest/gtest.h>
#include <level_data.pb.h>

#include <any>
#include <random>

#include "data/data_test_support.h"
#include "data/kiva_protobuf.h"
#include "data/wire_streams.h"

namespace holdout {
namespace {

using namespace holdout::support;

AllLevelData Read(std::string_view bytes) { return KivaProtobuf::deserializeProtoObj<AllLevelData>(bytes); }
std::string Write(const AllLevelData& levels) { return KivaProtobuf::serializeProtoObject(levels); }

// Our records against the classes that protoc generates from the same schema, defaults and all.
void ExpectSame(const AllLevelData& ours, const levels::AllLevelData& theirs) {
  // The lambda serves both Levels and SpecialLevels, which hold the same record. A failed ASSERT
  // inside it leaves only the lambda, so the remaining levels are still compared.
  auto sameLevel = [](const LevelData& a, const levels::LevelData& b) {
    EXPECT_EQ(a.LevelName, b.levelname());
    EXPECT_EQ(a.Ambient, b.ambient());
    EXPECT_EQ(a.SceneID, b.sceneid());
    EXPECT_EQ(a.ABID, b.abid());
    EXPECT_EQ(a.LevelEvent, std::vector<std::string>(b.levelevent().begin(), b.levelevent().end()));
    EXPECT_EQ(a.TimeBeforeStart, b.timebeforestart());
    EXPECT_EQ(a.TimeAfterEnd, b.timeafterend());
    EXPECT_EQ(a.DistanceCount, b.distancecount());
    EXPECT_EQ(a.PropActive, std::vector<bool>(b.propactive().begin(), b.propactive().end()));
    EXPECT_EQ(a.LevelTotalEnemyCount, b.leveltotalenemycount());
    EXPECT_EQ(a.LevelType, b.leveltype());
    EXPECT_EQ(a.LevelHPRate, b.levelhprate());
    EXPECT_EQ(a.ExtraCouns, b.extracouns());
    // Sizes are asserted before the loop, since the indexing below is unchecked and a shorter list
    // would be read past its end.
    ASSERT_EQ(a.Survivors.size(), static_cast<size_t>(b.survivors_size()));
    for (int i = 0; i < b.survivors_size(); ++i) {
      const SurvivorData& s = a.Survivors[static_cast<size_t>(i)];
      const auto& t = b.survivors(i);
      EXPECT_EQ(std::tie(s.routeIndex, s.startIndex, s.endIndex, s.type),
                std::make_tuple(t.routeindex(), t.startindex(), t.endindex(), t.type()));
    }
    ASSERT_EQ(a.Waves.size(), static_cast<size_t>(b.waves_size()));
    for (int w = 0; w < b.waves_size(); ++w) {
      const WaveData& wave = a.Waves[static_cast<size_t>(w)];
      EXPECT_EQ(wave.needWait, b.waves(w).needwait());
      ASSERT_EQ(wave.Items.size(), static_cast<size_t>(b.waves(w).items_size()));
      for (int i = 0; i < b.waves(w).items_size(); ++i) {
        const ItemData& x = wave.Items[static_cast<size_t>(i)];
        const auto& y = b.waves(w).items(i);
        EXPECT_EQ(std::tie(x.routeIndex, x.startIndex, x.type, x.totalCount, x.routeID, x.startLayer,
                           x.propID, x.needWait),
                  std::make_tuple(y.routeindex(), y.startindex(), y.type(), y.totalcount(), y.routeid(),
                                  y.startlayer(), y.propid(), y.needwait()));
        // Floats are compared exactly: the wire carries the four bytes of a float as they are, so
        // no rounding happens on the way. A NaN would fail here, as it is unequal to itself.
        EXPECT_EQ(std::tie(x.timeToNext, x.baseInvoke, x.addFloat, x.minusFloat, x.LimitTime, x.ArriveTime),
                  std::make_tuple(y.timetonext(), y.baseinvoke(), y.addfloat(), y.minusfloat(), y.limittime(),
                                  y.arrivetime()));
      }
    }
  };
  ASSERT_EQ(ours.Levels.size(), static_cast<size_t>(theirs.levels_size()));
  for (int i = 0; i < theirs.levels_size(); ++i)
    sameLevel(ours.Levels[static_cast<size_t>(i)], theirs.levels(i));
  ASSERT_EQ(ours.SpecialLevels.size(), static_cast<size_t>(theirs.speciallevels_size()));
  for (int i = 0; i < theirs.speciallevels_size(); ++i)
    sameLevel(ours.SpecialLevels[static_cast<size_t>(i)], theirs.speciallevels(i));
  ASSERT_EQ(ours.Enemys.size(), static_cast<size_t>(theirs.enemys_size()));
  for (int i = 0; i < theirs.enemys_size(); ++i) {
    const EnemyData& e = ours.Enemys[static_cast<size_t>(i)];
    const auto& f = theirs.enemys(i);
    EXPECT_EQ(std::tie(e.MaxHp, e.type), std::make_tuple(f.maxhp(), f.type()));
    EXPECT_EQ(std::tie(e.MaxSpeed, e.MinSpeed, e.Attack, e.BaseSpeed, e.LeftArmHP, e.RightArmHP),
              std::make_tuple(f.maxspeed(), f.minspeed(), f.attack(), f.basespeed(), f.leftarmhp(),
                              f.rightarmhp()));
  }
}

// Levels with every field away from its default, zeros where the default is not zero among them.
AllLevelData RandomLevels(std::mt19937& random) {
  auto number = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto fraction = [&random] {
    // Eighths from -5 to 50 have exact float values and are never NaN, so the equality checks hold
    // after a round trip.
    return static_cast<float>(std::uniform_int_distribution<int>(-40, 400)(random)) / 8;
  };
  AllLevelData all;
  for (int l = number(1, 3); l > 0; --l) {
    LevelData& level = (number(0, 3) == 0 ? all.SpecialLevels : all.Levels).emplace_back();
    level.LevelName = number(0, 1) ? "" : "Dock " + std::to_string(number(0, 99));
    level.SceneID = std::to_string(number(0, 20));
    level.ABID = number(0, 1) ? "b" : "";
    level.Ambient = "Rain";
    // TimeBeforeStart has the default 4, so a writer that dropped this zero would make it read
    // back as 4.
    level.TimeBeforeStart = number(0, 1) ? 0 : fraction();
    level.TimeAfterEnd = fraction();
    level.DistanceCount = number(0, 1) ? 0 : fraction();
    level.LevelHPRate = fraction();
    level.LevelTotalEnemyCount = number(-5, 500);
    level.LevelType = number(0, 1);
    // The lowest int is sign-extended on the wire and takes ten bytes, the longest varint there
    // is.
    level.ExtraCouns = number(0, 1) ? INT32_MIN : number(0, 300);
    for (int e = number(0, 3); e > 0; --e)
      level.LevelEvent.push_back("3_" + std::to_string(number(0, 9)) + "_x");
    for (int p = number(0, 6); p > 0; --p) level.PropActive.push_back(number(0, 1) == 1);
    level.Survivors.push_back(
        {.routeIndex = number(-1, 3), .startIndex = 0, .endIndex = number(0, 9), .type = 4});
    for (int w = number(0, 4); w > 0; --w) {
      WaveData& wave = level.Waves.emplace_back();
      wave.needWait = number(0, 1) == 1;
      for (int i = number(0, 5); i > 0; --i) {
        ItemData& item = wave.Items.emplace_back();
        item.routeIndex = number(-1, 6);
        item.startIndex = number(0, 4);
        item.timeToNext = number(0, 1) ? 0 : fraction();
        item.type = number(0, 1) ? -1 : number(0, 105);
        item.totalCount = number(0, 9);
        item.baseInvoke = fraction();
        item.addFloat = fraction();
        item.minusFloat = fraction();
        item.routeID = number(0, 8);
        item.startLayer = number(0, 3);
        item.propID = number(0, 40);
        item.needWait = number(0, 1);
        item.LimitTime = fraction();
        item.ArriveTime = fraction();
      }
    }
  }
  for (int e = number(0, 3); e > 0; --e)
    all.Enemys.push_back({.MaxHp = number(0, 900),
                          .MaxSpeed = fraction(),
                          .MinSpeed = 0,
                          .Attack = fraction(),
                          .type = number(1, 90),
                          .BaseSpeed = fraction(),
                          .LeftArmHP = fraction(),
                          .RightArmHP = 0});
  return all;
}

TEST(LevelCodec, ReaderAgreesWithProtocOnTheShippedLevelFile) {
  const std::string bytes = ReadFile(std::filesystem::path(HOLDOUT_DATA_FOLDER) / "levelDataB_QV");
  // ReadFile gives empty text for a missing file, and empty bytes are a valid message without
  // levels, so the parse below would accept them.
  ASSERT_FALSE(bytes.empty());
  levels::AllLevelData theirs;
  ASSERT_TRUE(theirs.ParseFromString(bytes));
  const AllLevelData ours = Read(bytes);
  ExpectSame(ours, theirs);
  // A sensible first level: waves of the first kind only, and as many enemies as it counts.
  ASSERT_GE(ours.Levels.size(), 1u);
  const LevelData& first = ours.Levels[0];
  int enemies = 0;
  for (const WaveData& wave : first.Waves) {
    EXPECT_FALSE(wave.Items.empty());
    for (const ItemData& item : wave.Items) {
      EXPECT_EQ(item.type, 1);
      ++enemies;
    }
  }
  EXPECT_GE(first.Waves.size(), 2u);
  EXPECT_EQ(first.LevelTotalEnemyCount, enemies);
  EXPECT_GT(first.TimeAfterEnd, 0.8f);
  ASSERT_EQ(first.Survivors.size(), 1u);
  ASSERT_FALSE(ours.Enemys.empty());
  EXPECT_EQ(ours.Enemys[0].type, 1);
}

TEST(LevelCodec, WriterAndReaderAgreeWithProtocsRuntimeBothWays) {
  // The fixed seed repeats the same cases on each run, though another standard library may draw
  // other numbers, since the distributions are not specified exactly.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const AllLevelData levels = RandomLevels(random);
    const std::string bytes = Write(levels);
    levels::AllLevelData theirs;
    // Three directions are checked: our bytes read by protobuf, our bytes read by us, and
    // protobuf's bytes read by us. The two writers may produce different bytes, so only the
    // records are compared.
    ASSERT_TRUE(theirs.ParseFromString(bytes)) << round;
    ExpectSame(levels, theirs);
    EXPECT_EQ(Read(bytes), levels) << round;
    EXPECT_EQ(Read(theirs.SerializeAsString()), levels) << round;
  }
}

TEST(LevelCodec, ProtocDecodesWhatTheWriterWrites) {
  AllLevelData levels;
  LevelData& level = levels.Levels.emplace_back();
  level.LevelName = "Pier";
  level.TimeBeforeStart = 0;
  level.PropActive = {true, false};
  ItemData item;
  item.type = -1;
  item.propID = 0;
  level.Waves.push_back({.Items = {item}, .needWait = true});
  // protoc takes the bytes on standard input and prints only fields that are present in them.
  // startIndex is 0 with a default of 0, so it is missing from the text below; routeIndex is
  // printed although 1 is its default, because a number at its default is left out only if that
  // default is zero.
  const CommandResult decoded =
      RunCommand(std::string(HOLDOUT_PROTOC) +
                     " --proto_path=" + std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path().string() +
                     " --decode=holdout.levels.AllLevelData " + HOLDOUT_LEVEL_SCHEMA,
                 Write(levels));
  ASSERT_EQ(decoded.status, 0);
  // Zeros of fields whose default is not zero are written, so they read back as zeros.
  EXPECT_EQ(
      decoded.output,
      "Levels {\n  LevelName: \"Pier\"\n  Waves {\n    Items {\n      routeIndex: 1\n      timeToNext: 1\n"
      "      type: -1\n      routeID: 4\n      startLayer: 2\n      propID: 0\n      needWait: 1\n"
      "      LimitTime: 15\n    }\n    needWait: true\n  }\n  Ambient: \"\"\n  SceneID: \"1\"\n"
      "  ABID: \"\"\n  TimeBeforeStart: 0\n  TimeAfterEnd: 2\n  DistanceCount: 1\n  PropActive: true\n"
      "  PropActive: false\n  LevelHPRate: 1\n}\n");
}

// What the shipped file reads as writes out once and for all: read and written again it gives the
// same bytes, which protoc reads as the same levels.
TEST(LevelCodec, TheShippedLevelFileWritesBackToTheSameBytes) {
  const AllLevelData shipped = Read(ReadFile(std::filesystem::path(HOLDOUT_DATA_FOLDER) / "levelDataB_QV"));
  ASSERT_FALSE(shipped.Levels.empty());
  const std::string written = Write(shipped);
  EXPECT_EQ(Read(written), shipped);
  EXPECT_EQ(Write(Read(written)), written);
  levels::AllLevelData theirs;
  ASSERT_TRUE(theirs.ParseFromString(written));
  ExpectSame(shipped, theirs);
}

// The bytes themselves: fields in number order, a negative int as ten bytes, a negative zero kept,
// and zeros left out only where the default is zero too.
TEST(LevelCodec, WritesTheExactBytesOfARecord) {
  // The zeros here show both sides of the rule: startIndex has default 0 and vanishes, while
  // propID and LimitTime have other defaults and are written as zeros. LimitTime would otherwise
  // read back as 15.
  ItemData item;
  item.startIndex = 0;
  item.type = -1;
  item.propID = 0;
  item.LimitTime = 0;
  // -0.0f == 0 is true, so a plain comparison would leave this field out and lose the sign. Only
  // the bits tell the two apart: 80000000 against 0.
  item.ArriveTime = -0.0f;
  EXPECT_EQ(KivaProtobuf::serializeProtoObject(item),
            VarintField(1, 1) + FloatField(3, 1) + VarintField(4, static_cast<uint64_t>(-1)) +
                VarintField(9, 4) + VarintField(10, 2) + VarintField(11, 0) + VarintField(12, 1) +
                FloatField(13, 0) + FloatField(14, -0.0f));
  LevelData level;
  level.LevelName = "";
  level.LevelEvent = {"a", "b"};
  // List elements are written whatever their value, since a dropped false would shorten the list.
  level.PropActive = {false};
  level.Survivors.emplace_back();
  const std::string survivor = VarintField(1, 1) + VarintField(2, 1) + VarintField(3, 1) + VarintField(4, 1);
  EXPECT_EQ(KivaProtobuf::serializeProtoObject(level),
            SpanField(1, "") + SpanField(3, survivor) + SpanField(4, "") + SpanField(5, "1") +
                SpanField(6, "") + SpanField(7, "a") + SpanField(7, "b") + FloatField(8, 4) +
                FloatField(9, 2) + FloatField(10, 1) + VarintField(11, 0) + FloatField(14, 1));
}

TEST(LevelCodec, ReadsTheWireFormsThatProtocMightNotWrite) {
  // The outer span is the level in field 1 of the file, the inner one its name in field 1 of the
  // level. Fields that do not come keep their defaults.
  const std::string onlyName = SpanField(1, SpanField(1, "Yard"));
  const LevelData named = Read(onlyName).Levels.at(0);
  LevelData expected;
  expected.LevelName = "Yard";
  EXPECT_EQ(named, expected);

  // Packed booleans share one key and one length, unpacked ones repeat the key for each value.
  // Protobuf readers have to accept both: 5A 03 01 00 01 and 58 01 58 00 58 01 are the same list.
  const std::string packed = SpanField(1, SpanField(11, Varint(1) + Varint(0) + Varint(1)));
  const std::string unpacked = SpanField(1, VarintField(11, 1) + VarintField(11, 0) + VarintField(11, 1));
  EXPECT_EQ(Read(packed).Levels.at(0).PropActive, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Read(packed), Read(unpacked));

  // Waves split by another field stay in file order.
  const std::string split = SpanField(1, SpanField(2, VarintField(2, 1)) + SpanField(7, "1_1_3_2") +
                                             SpanField(2, SpanField(1, VarintField(4, 7))));
  // Each span of field 2 adds a wave of its own: the first carries needWait alone, the second a
  // single item of type 7.
  const LevelData level = Read(split).Levels.at(0);
  ASSERT_EQ(level.Waves.size(), 2u);
  EXPECT_TRUE(level.Waves[0].needWait);
  EXPECT_EQ(level.Waves[1].Items.at(0).type, 7);
  EXPECT_EQ(level.LevelEvent, std::vector<std::string>{"1_1_3_2"});

  // A ten-byte minus one, and unknown fields of every wire type around it.
  const std::string unknown = VarintField(99, 5) + Key(99, 1) + std::string(8, 'x') + SpanField(99, "abc") +
                              Key(99, 3) + VarintField(1, 2) + Key(99, 4) + Key(99, 5) + std::string(4, 'y');
  // The unknown group holds a field 1 with the value 2. A reader that skipped the group's markers
  // but not its content would take it for routeIndex, which the last check on this item expects to
  // stay 1.
  const std::string item = unknown + VarintField(4, static_cast<uint64_t>(-1)) + FloatField(3, 2.5f);
  const ItemData read =
      Read(SpanField(1, SpanField(2, SpanField(1, item)))).Levels.at(0).Waves.at(0).Items.at(0);
  EXPECT_EQ(read.type, -1);
  EXPECT_EQ(read.timeToNext, 2.5f);
  EXPECT_EQ(read.routeIndex, 1);

  const AllLevelData empty = Read("");
  EXPECT_TRUE(empty.Levels.empty() && empty.SpecialLevels.empty() && empty.Enemys.empty());
  // An empty nested record is a fresh one.
  EXPECT_EQ(Read(SpanField(1, SpanField(2, SpanField(1, "")))).Levels.at(0).Waves.at(0).Items.at(0),
            ItemData());
}

TEST(LevelCodec, MalformedFilesFailTheRead) {
  const std::string level = SpanField(1, SpanField(1, "Yard"));
  // The cut key 88 promises another byte and has none. The cut value is 0A 05 45 00 00, with two
  // of four float bytes. In the span longer than its parent the name needs 6 bytes while the level
  // claims 2, so the bytes exist in the file but cross the parent's limit.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a boolean of 2", SpanField(1, SpanField(2, VarintField(2, 2)))},
      {"a packed boolean of 2", SpanField(1, SpanField(11, Varint(1) + Varint(2)))},
      {"a text sent as a number", SpanField(1, VarintField(1, 3))},
      {"a float sent as a number", SpanField(1, VarintField(8, 3))},
      {"a record sent as a number", VarintField(1, 3)},
      {"cut inside a key", level + "\x88"},
      {"cut inside a value", SpanField(1, FloatField(8, 1)).substr(0, 5)},
      {"cut inside a span", level.substr(0, level.size() - 1)},
      {"a span longer than its parent", Key(1, 2) + Varint(2) + SpanField(1, "Yard")},
      {"field number 0", level + VarintField(0, 1)},
      {"an unknown group never closed", Key(99, 3) + VarintField(1, 1)},
      {"wire type 7", Key(99, 7)},
  };
  for (const auto& c : cases) EXPECT_THROW(Read(c.bytes), LevelFileError) << c.what;

  EXPECT_THROW(KivaProtobuf::deserializeProtoObj<ProConfig>(VarintField(1, 1)), LevelFileError);
  EXPECT_EQ(KivaProtobuf::deserializeProtoObj<ProConfig>(VarintField(1, 0)).op, OP::SoundData);
}

TEST(LevelCodec, TruncatedAndMutatedFilesNeverCrash) {
  std::mt19937 random(11);
  std::vector<std::string> files = {ReadFile(std::filesystem::path(HOLDOUT_DATA_FOLDER) / "levelDataB_QV")};
  for (int i = 0; i < 5; ++i) files.push_back(Write(RandomLevels(random)));
  int failures = 0;
  for (const std::string& file : files) {
    // Every shorter prefix is tried, from no bytes to one less than the whole. Some are valid,
    // such as the empty one or a cut between two top-level records, so a read that succeeds is no
    // failure.
    for (size_t length = 0; length < file.size(); ++length) {
      try {
        Read(file.substr(0, length));
      } catch (const LevelFileError&) {
        ++failures;
      }
    }
    for (int round = 0; round < 2000; ++round) {
      std::string mutated = file;
      // Overwrites one to four bytes; a draw may hit the same place twice or repeat the old value,
      // so a mutated file can still be readable. The index range needs at least one byte in the
      // file.
      for (int flips = std::uniform_int_distribution<int>(1, 4)(random); flips > 0; --flips)
        mutated[std::uniform_int_distribution<size_t>(0, mutated.size() - 1)(random)] =
            static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      try {
        Read(mutated);
      } catch (const LevelFileError&) {
        ++failures;
      }
    }
  }
  // Guards against a reader that accepts everything. The exact number depends on the files and the
  // seed.
  EXPECT_GT(failures, 0);
}

TEST(LevelCodec, SoundRecordsKeepAbsentMembersAbsent) {
  // A key is the position of a type in knownTypes, and a type that is not listed has -1.
  EXPECT_EQ(KivaSerialize::GetKeyImpl(typeid(AllLevelData)), 3);
  EXPECT_EQ(KivaSerialize::GetKeyImpl(typeid(OP)), 9);
  EXPECT_EQ(KivaSerialize::GetKeyImpl(typeid(int)), -1);
  ProSoundFamily family;
  // The second record has no members set. It must still be written, as an empty span, or the list
  // would come back with one entry.
  family.F = std::vector<ProSoundCfg>{{.ID = 3, .name = "shot", .vol = 0.5f}, {}};
  const std::string bytes = KivaProtobuf::serializeProtoObject(family);
  const ProSoundFamily back = KivaProtobuf::deserializeProtoObj<ProSoundFamily>(bytes);
  EXPECT_EQ(back, family);
  EXPECT_FALSE(back.F->at(1).name.has_value());
  EXPECT_FALSE(KivaProtobuf::deserializeProtoObj<ProSoundFamily>("").F.has_value());
}

// The keyed entry points reach the key's record type: a record passed in is filled, keeping what the
// bytes do not carry; a key of no type writes and reads nothing; a record of another type is refused.
TEST(LevelCodec, KeysReachTheirRecordTypes) {
  const auto& types = KivaSerialize::knownTypes();
  for (size_t key = 0; key < types.size(); ++key)
    EXPECT_EQ(KivaSerialize::GetKeyImpl(types[key]), static_cast<int>(key));
  const int itemKey = KivaSerialize::GetKeyImpl(typeid(ItemData));
  ItemData item;
  item.routeIndex = 3;
  item.timeToNext = 2.5f;
  WireWriter writer;
  KivaSerialize::Serialize(itemKey, std::any(item), writer);
  // Builds a new stream over the same bytes for each call, so one read does not use up the next
  // one's input. The stream only points at writer.bytes, which must not change in between.
  auto readBack = [&](int key, std::any into) {
    google::protobuf::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(writer.bytes.data()),
                                                  static_cast<int>(writer.bytes.size()));
    stream.PushLimit(static_cast<int>(writer.bytes.size()));
    WireReader reader(stream);
    return KivaSerialize::Deserialize(key, std::move(into), reader);
  };
  EXPECT_EQ(std::any_cast<ItemData>(readBack(itemKey, {})), item);
  ItemData partial;
  // startIndex was 0 in the written item and so is not in the bytes; the 7 set here must survive.
  // routeIndex and timeToNext do come, and replace the defaults with 3 and 2.5.
  partial.startIndex = 7;
  const auto filled = std::any_cast<ItemData>(readBack(itemKey, partial));
  EXPECT_EQ(std::tie(filled.routeIndex, filled.startIndex, filled.timeToNext), std::make_tuple(3, 7, 2.5f));
  // The first key past the table: the empty std::any that went in comes back empty.
  EXPECT_FALSE(readBack(static_cast<int>(types.size()), {}).has_value());
  // any_cast needs the exact type, so the record passed in has to match the key.
  EXPECT_THROW(readBack(itemKey, std::any(EnemyData{})), std::bad_any_cast);
  WireWriter nothing;
  KivaSerialize::Serialize(-1, std::any(item), nothing);
  EXPECT_TRUE(nothing.bytes.empty());
}

}  // namespace
}  // namespace holdout
