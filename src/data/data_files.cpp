/*
 * Converts between the data files and the records used in memory. The Read functions load a file
 * through DataManager and pass JSON text to the matching Parse function, while the level file goes
 * to KivaProtobuf. Parsing runs through ParseObject and then Members, which share the result's
 * error string: the first error stops further reading, and a value is set only while that string
 * is empty. The player's record is also written back, by PlayerDataText and an atomic replacement,
 * and a damaged one is renamed aside when it is read.
 */
#include "data/data_files.h"

#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/kiva_protobuf.h"
#include "data/kiva_serialize.h"
#include "platform/files.h"

namespace holdout {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Put in front of the stored player record; DataManager::LoadSelfFile strips it again on reading.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kUpgradeCount = 4;

// Reads the members of one JSON object into fields, leaving absent ones alone; the first member of
// the wrong kind is the error.
class Members {
 public:
  // Keeps references and a view only, so the object, the text behind `where` and the error string
  // must outlive it.
  Members(const json& object, std::string_view where, std::string& error)
      : object_(object), where_(where), error_(error) {}

  void Int(const char* name, int& field) {
    const json* value = Find(name);
    if (!value) return;
    if (value->is_number_integer()) {
      // Unsigned values are compared as uint64_t, since a huge one could turn negative through
      // int64_t. 2147483648 fails, being one past INT_MAX, and 5.0 does not get this far because
      // it is parsed as a floating-point number.
      const bool fits = value->is_number_unsigned()
                            ? value->get<uint64_t>() <= INT_MAX
                            : value->get<int64_t>() >= INT_MIN && value->get<int64_t>() <= INT_MAX;
      if (fits) {
        field = static_cast<int>(value->get<int64_t>());
        return;
      }
    }
    Fail(name, "a whole number");
  }
  void Float(const char* name, float& field) {
    const json* value = Find(name);
    if (!value) return;
    // Whole numbers are accepted too. The test runs on the narrowed value: 1e39 is a finite double
    // but too large for a float, so it is an error.
    if (value->is_number() && std::isfinite(static_cast<float>(value->get<double>()))) {
      field = static_cast<float>(value->get<double>());
      return;
    }
    Fail(name, "a number");
  }
  void Bool(const char* name, bool& field) {
    const json* value = Find(name);
    if (!value) return;
    // A 0 or 1 does not count as a truth value and is an error.
    if (value->is_boolean())
      field = value->get<bool>();
    else
      Fail(name, "true or false");
  }
  void String(const char* name, std::string& field) {
    const json* value = Find(name);
    if (!value) return;
    if (value->is_string())
      field = value->get<std::string>();
    else
      Fail(name, "a text");
  }
  void Ints(const char* name, std::vector<int>& field) {
    const json* value = Find(name);
    if (!value) return;
    if (!value->is_array()) return Fail(name, "a list of whole numbers");
    // Collected apart from the field, so that a bad element halfway leaves the field as it was.
    std::vector<int> numbers;
    for (const json& element : *value) {
      // 18446744073709551615 reads as -1 through int64_t and passes the first two range tests; the
      // unsigned test catches it.
      if (!element.is_number_integer() || element.get<int64_t>() < INT_MIN ||
          element.get<int64_t>() > INT_MAX ||
          (element.is_number_unsigned() && element.get<uint64_t>() > INT_MAX))
        return Fail(name, "a list of whole numbers");
      numbers.push_back(static_cast<int>(element.get<int64_t>()));
    }
    field = std::move(numbers);
  }
  /// The member's array, or null when it is absent or (an error) no array.
  const json* Array(const char* name) {
    const json* value = Find(name);
    if (value && !value->is_array()) {
      Fail(name, "a list");
      return nullptr;
    }
    return value;
  }

 private:
  const json* Find(const char* name) {
    // After an error each member looks absent, so the remaining calls change nothing and callers
    // need to check only once, at the end.
    if (!error_.empty()) return nullptr;
    const auto found = object_.find(name);
    // An explicit null counts as absent and keeps the default.
    return found == object_.end() || found->is_null() ? nullptr : &*found;
  }
  void Fail(const char* name, const char* kind) {
    // With `where` set to "file: weapon 2", a text in Price gives "file: weapon 2: Price should be
    // a whole number".
    if (error_.empty()) error_ = fmt::format("{}: {} should be {}", where_, name, kind);
  }

  const json& object_;
  std::string_view where_;
  std::string& error_;
};

// The text as one JSON object, or the reason it is not.
std::optional<json> ParseObject(std::string_view text, std::string_view file, std::string& error) {
  // The parser refuses invalid UTF-8, so the text is repaired first and a stray byte costs one
  // character instead of the whole file. The last argument turns exceptions off; a failure shows
  // as a discarded document.
  json document = json::parse(ValidUtf8(text), nullptr, false);
  if (document.is_discarded()) {
    error = fmt::format("{}: not valid JSON", file);
    return std::nullopt;
  }
  // Members looks members up by name, so a valid document such as [1] has to stop here.
  if (!document.is_object()) {
    error = fmt::format("{}: not a JSON object", file);
    return std::nullopt;
  }
  return document;
}

void ReadWeapon(const json& object, std::string_view where, std::string& error, WeaponData& weapon) {
  Members members(object, where, error);
  members.Int("ID", weapon.ID);
  members.String("Name", weapon.Name);
  members.Int("Price", weapon.Price);
  members.Int("LevelUpBasePrice", weapon.LevelUpBasePrice);
  members.Int("LevelUpBasePriceAddCount", weapon.LevelUpBasePriceAddCount);
  members.Int("AmmunitionCount", weapon.AmmunitionCount);
  members.Int("AmmunitionCountAddCount", weapon.AmmunitionCountAddCount);
  members.Int("TotalAmmunitionCount", weapon.TotalAmmunitionCount);
  members.Float("Damage", weapon.Damage);
  members.Float("DamageAddCount", weapon.DamageAddCount);
  members.Float("HeadShotRate", weapon.HeadShotRate);
  members.Float("HeadShotRateAddCount", weapon.HeadShotRateAddCount);
  members.Float("ShootSpeed", weapon.ShootSpeed);
  members.Float("ShootSpeedAddCount", weapon.ShootSpeedAddCount);
  members.Float("ReloadSpeed", weapon.ReloadSpeed);
  members.Float("ReloadSpeedAddCount", weapon.ReloadSpeedAddCount);
  members.Int("UnlockLevel", weapon.UnlockLevel);
  members.Float("BulletMoveSpeed", weapon.BulletMoveSpeed);
}

// Four upgrade levels, each a level that can be reached, whatever the file held.
void Normalise(WeaponLevelList& weapon) {
  // A list of 3 becomes 3, 0, 0, 0, and a fifth entry is dropped.
  weapon.LevelList.resize(kUpgradeCount, 0);
  // Clamping turns a level of -2 into 0 and lowers one above MainLevelUpCount to that count.
  for (int& level : weapon.LevelList) level = std::clamp(level, 0, DataManager::MainLevelUpCount);
}

// A free name beside the damaged record, so that it is kept rather than overwritten.
std::filesystem::path AsideName(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = path.string() + fmt::format(".damaged-{}", n);
    std::error_code error;
    // The check also answers false when it fails, so a name counts as free only if no error was
    // set.
    if (!std::filesystem::exists(aside, error) && !error) return aside;
    // Gives up with an empty path, which the caller must test before renaming.
    if (n > 1000) return {};
  }
}

}  // namespace

DataFileResult<AllLevelData> ReadLevelFile(std::string_view name) {
  DataFileResult<AllLevelData> result;
  // Loaded as raw bytes, because the file is binary and its first bytes must not be taken for a
  // byte-order mark.
  const std::optional<std::string> bytes = DataManager::LoadByteFile(name);
  if (!bytes) {
    result.error = fmt::format("{}: missing or unreadable", name);
    return result;
  }
  try {
    AllLevelData levels = KivaProtobuf::deserializeProtoObj<AllLevelData>(*bytes);
    if (levels.Levels.empty()) {
      result.error = fmt::format("{}: holds no level", name);
      return result;
    }
    result.value = std::move(levels);
  } catch (const LevelFileError& error) {
    result.error = fmt::format("{}: {}", name, error.what());
  }
  return result;
}

DataFileResult<AllWeaponData> ParseWeaponTable(std::string_view text, std::string_view file) {
  DataFileResult<AllWeaponData> result;
  const std::optional<json> document = ParseObject(text, file, result.error);
  if (!document) return result;
  AllWeaponData table;
  Members members(*document, file, result.error);
  if (const json* weapons = members.Array("Weapons")) {
    // Stops at the first bad row. Messages count from one, so index 0 is reported as weapon 1.
    for (size_t i = 0; i < weapons->size() && result.error.empty(); ++i) {
      const json& row = (*weapons)[i];
      const std::string where = fmt::format("{}: weapon {}", file, i + 1);
      if (!row.is_object()) {
        result.error = where + " is not an object";
        break;
      }
      // The reference holds only until the next emplace_back, which may move the rows, so the row
      // is filled within this pass.
      WeaponData& weapon = table.Weapons.emplace_back();
      ReadWeapon(row, where, result.error, weapon);
    }
  }
  // Tested before the empty table, because a Weapons member that is no list also leaves the table
  // empty and its own message says more.
  if (!result.error.empty()) return result;
  if (table.Weapons.empty()) {
    result.error = fmt::format("{}: holds no weapon", file);
    return result;
  }
  result.value = std::move(table);
  return result;
}

DataFileResult<AllWeaponData> ReadWeaponTable(std::string_view name) {
  const std::optional<std::string> text = DataManager::LoadFile(name);
  if (!text) return {.value = std::nullopt, .error = fmt::format("{}: missing or unreadable", name)};
  return ParseWeaponTable(*text, name);
}

DataFileResult<EngineCfg> ParseEngineCfg(std::string_view text, std::string_view file) {
  DataFileResult<EngineCfg> result;
  const std::optional<json> document = ParseObject(text, file, result.error);
  if (!document) return result;
  EngineCfg cfg;
  Members(*document, file, result.error).Int("ABTest", cfg.ABTest);
  // The configuration is handed over only without an error, so a caller does not get a half-read
  // one.
  if (result.error.empty()) result.value = cfg;
  return result;
}

DataFileResult<EngineCfg> ReadEngineCfg(std::string_view name) {
  const std::optional<std::string> text = DataManager::LoadFile(name);
  if (!text) return {.value = std::nullopt, .error = fmt::format("{}: missing or unreadable", name)};
  return ParseEngineCfg(*text, name);
}

DataFileResult<PlayerData> ParsePlayerData(std::string_view text, std::string_view file) {
  DataFileResult<PlayerData> result;
  const std::optional<json> document = ParseObject(text, file, result.error);
  if (!document) return result;
  PlayerData record;
  Members members(*document, file, result.error);
  members.String("ID", record.ID);
  members.Int("MaxLevelCount", record.MaxLevelCount);
  members.Ints("LevelGradeList", record.LevelGradeList);
  members.Int("UserLevel", record.UserLevel);
  if (const json* weapons = members.Array("WeaponList")) {
    for (size_t i = 0; i < weapons->size() && result.error.empty(); ++i) {
      const json& row = (*weapons)[i];
      const std::string where = fmt::format("{}: owned weapon {}", file, i + 1);
      if (!row.is_object()) {
        result.error = where + " is not an object";
        break;
      }
      WeaponLevelList& weapon = record.WeaponList.emplace_back();
      // Shares result.error with the outer reader, so a bad row also stops the members read after
      // the loop, such as Coins.
      Members rowMembers(row, where, result.error);
      rowMembers.Int("WeaponID", weapon.WeaponID);
      rowMembers.Ints("LevelList", weapon.LevelList);
      // Gives a row with a short or absent LevelList its four levels, so later code can index
      // them.
      Normalise(weapon);
    }
  }
  members.Int("ChooseWeapon", record.ChooseWeapon);
  members.Int("ChooseSecondWeapon", record.ChooseSecondWeapon);
  members.Int("CurrPage", record.CurrPage);
  members.Int("LowPhone", record.LowPhone);
  members.Int("UserGroup", record.UserGroup);
  members.String("Version", record.Version);
  members.Int("Coins", record.Coins);
  members.Bool("NeedStartBeginnerLevel", record.NeedStartBeginnerLevel);
  members.Int("LowHitRateCountSub", record.LowHitRateCountSub);
  members.Int("LowHeadShotRateCountSub", record.LowHeadShotRateCountSub);
  members.Int("FaultCountSub", record.FaultCountSub);
  members.Int("GlodUseCountSub", record.GlodUseCountSub);
  members.Int("UserCorrectionLevel", record.UserCorrectionLevel);
  members.Int("FaultCountInThisLevel", record.FaultCountInThisLevel);
  members.Int("ContinuedFaultLevelCont", record.ContinuedFaultLevelCont);
  members.Int("PrevLevelCont", record.PrevLevelCont);
  members.Int("TotalShotCount", record.TotalShotCount);
  members.Int("TotalHitCount", record.TotalHitCount);
  members.Int("TotalHeadCount", record.TotalHeadCount);
  members.Int("NGUsefulCount", record.NGUsefulCount);
  members.Int("NGStartCount", record.NGStartCount);
  // One member of the wrong kind drops the whole record, which ReadPlayerRecord then treats as
  // damaged.
  if (result.error.empty()) result.value = std::move(record);
  return result;
}

// The member names must match those in ParsePlayerData: a field added on one side only would not
// survive a save and a load. ordered_json keeps the order written here, where plain json would
// sort by name.
std::string PlayerDataText(const PlayerData& record) {
  ordered_json weapons = ordered_json::array();
  for (const WeaponLevelList& weapon : record.WeaponList)
    weapons.push_back(ordered_json{{"WeaponID", weapon.WeaponID}, {"LevelList", weapon.LevelList}});
  // A braced list whose elements are all pairs beginning with a text becomes a JSON object rather
  // than an array.
  const ordered_json document = {
      {"ID", record.ID},
      {"MaxLevelCount", record.MaxLevelCount},
      {"LevelGradeList", record.LevelGradeList},
      {"UserLevel", record.UserLevel},
      {"WeaponList", weapons},
      {"ChooseWeapon", record.ChooseWeapon},
      {"ChooseSecondWeapon", record.ChooseSecondWeapon},
      {"CurrPage", record.CurrPage},
      {"LowPhone", record.LowPhone},
      {"UserGroup", record.UserGroup},
      {"Version", record.Version},
      {"Coins", record.Coins},
      {"NeedStartBeginnerLevel", record.NeedStartBeginnerLevel},
      {"LowHitRateCountSub", record.LowHitRateCountSub},
      {"LowHeadShotRateCountSub", record.LowHeadShotRateCountSub},
      {"FaultCountSub", record.FaultCountSub},
      {"GlodUseCountSub", record.GlodUseCountSub},
      {"UserCorrectionLevel", record.UserCorrectionLevel},
      {"FaultCountInThisLevel", record.FaultCountInThisLevel},
      {"ContinuedFaultLevelCont", record.ContinuedFaultLevelCont},
      {"PrevLevelCont", record.PrevLevelCont},
      {"TotalShotCount", record.TotalShotCount},
      {"TotalHitCount", record.TotalHitCount},
      {"TotalHeadCount", record.TotalHeadCount},
      {"NGUsefulCount", record.NGUsefulCount},
      {"NGStartCount", record.NGStartCount},
  };
  // The replace handler matters for texts such as ID: by default dump throws on invalid UTF-8,
  // which would stop the save.
  return std::string(kByteOrderMark) + document.dump(2, ' ', false, ordered_json::error_handler_t::replace) +
         "\n";
}

PlayerRecordLoad ReadPlayerRecord(std::string_view name) {
  PlayerRecordLoad load;
  const std::optional<std::string> text = DataManager::LoadSelfFile(name);
  // LoadSelfFile answers a missing file with an empty text, so both cases leave here with the
  // default status New. No text at all means the file could not be read, and goes on to be treated
  // as damaged.
  if (text && text->empty()) return load;  // a new player
  std::string problem = fmt::format("{}: cannot be read", name);
  if (text) {
    DataFileResult<PlayerData> parsed = ParsePlayerData(*text, name);
    if (parsed) {
      load.status = PlayerRecordStatus::Loaded;
      load.record = std::move(*parsed.value);
      return load;
    }
    problem = parsed.error;
  }
  load.status = PlayerRecordStatus::Damaged;
  const std::filesystem::path path = DataManager::GetFolders().perUser / name;
  const std::filesystem::path aside = AsideName(path);
  std::error_code error;
  // Renaming keeps the old bytes and frees the record's name for the next save.
  if (!aside.empty()) std::filesystem::rename(path, aside, error);
  // Both conditions are needed: without a free name the rename did not run and `error` is still
  // clear.
  if (aside.empty() || error)
    load.error =
        fmt::format("{}; it could not be moved aside{}", problem, error ? ": " + error.message() : "");
  else
    load.error = fmt::format("{}; kept as {}", problem, aside.filename().string());
  // False tells the caller that the damaged file still has the record's name, where a save would
  // replace it.
  load.keptAside = !aside.empty() && !error;
  return load;
}

std::optional<std::string> WritePlayerRecord(std::string_view name, const PlayerData& record) {
  // The complete text is built before the writer is called.
  return WriteFileAtomically(DataManager::GetFolders().perUser / name, PlayerDataText(record));
}

std::string ValidUtf8(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Stays 0 for bytes that cannot start a sequence: continuation bytes 0x80 to 0xBF, 0xC0 and
    // 0xC1, which could only start overlong forms, and those above 0xF4, which would pass
    // U+10FFFF.
    size_t length = 0;
    uint32_t minimum = 0;
    uint32_t code = 0;
    if (byte < 0x80) {
      out += text[i++];
      continue;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2, minimum = 0x80, code = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3, minimum = 0x800, code = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4, minimum = 0x10000, code = byte & 0x07;
    }
    // The length is checked against the end first, so the loop below does not read past the text.
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233,
      // which is U+00E9.
      code = code << 6 | (next & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. The last test
    // refuses surrogates, such as ED A0 80 for U+D800.
    valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += kReplacement;
      // Skips one byte only, so what follows is examined afresh: C3 41 becomes U+FFFD and then
      // "A".
      ++i;
    }
  }
  return out;
}

}  // namespace holdout
