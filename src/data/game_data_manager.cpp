/*
 * Holds the tables and the player's record for the process, and turns most changes to that record
 * into an immediate write to disk. The configuration gives the user group, which goes into the
 * record once that is loaded; the level table must be in place before the enemy list is copied and
 * the star list is padded. Saved() is the lasting record, while SelfData() switches to a separate
 * copy during a replay, so that playing one back leaves the player's progress alone. Level lookups
 * follow the chosen level and the normal or special list it belongs to, except the item queries,
 * which read the normal levels.
 */
#include "data/game_data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <stdexcept>

#include "data/data_files.h"
#include "data/data_manager.h"
#include "data/java_interface.h"
#include "data/user_level_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "scene/log.h"
#include "scene/random.h"
#include "text.h"

namespace holdout {
namespace {

constexpr std::string_view kLevelOutOfLine = "level count out of line!";
constexpr std::string_view kWaveOutOfLine = "wave count out of line!";
// Length of the upgrade list given to a newly owned weapon and of the zero list returned for one
// not owned.
constexpr int kUpgradeCount = 4;
constexpr int kSpecialLevelWeapon = 11;

// Field names of the three level-event kinds, after the kind itself.
const std::vector<std::string_view> kSurvivorMoveFields = {"幸存者标号", "在第几个敌人刷新后触发",
                                                           "移动到的点"};
const std::vector<std::string_view> kCameraMoveFields = {"移动类型", "跟随目标标号", "持续时间", "触发时机",
                                                         "offsetX",  "offsetY",      "延时时间"};
const std::vector<std::string_view> kSceneTriggerFields = {"事件名称", "参数", "参数222", "触发时机",
                                                           "延时时间"};
constexpr std::string_view kEventKind = "事件类型";

// The sum is formed in long long, where two ints cannot overflow, and then clamped: 2147483000 +
// 1000 gives 2147483647 instead of wrapping to a negative number.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Prefers the engine's clock, and falls back to the system time when no engine exists, so a seed
// can be drawn without one.
std::tm LocalNow() {
  if (Engine::Exists()) return Engine::Get().Clock().LocalTime();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// Runs before InitPlayerData, because that step copies the group and the device identifier found
// here into the record.
bool GameDataManager::LoadEngineCfg() {
  DataFileResult<EngineCfg> cfg = ReadEngineCfg(_configPath);
  if (!cfg) {
    startupError_ = cfg.error;
    Log::Error(cfg.error);
    return false;
  }
  ABVersion(*cfg.value);
  return true;
}

// _numOfVerKinds first takes the number of groups, and calculate() then replaces it with the
// group's index. The identifier must be set before that call, since the index is computed from it.
void GameDataManager::ABVersion(const EngineCfg& cfg) {
  _uuid =
      DeviceIdSource ? DeviceIdSource() : JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::GetUUID));
  _numOfVerKinds = cfg.ABTest;
  calculate();
}

void GameDataManager::calculate() {
  // Without a positive group count there is nothing to divide by, and without an identifier there
  // is nothing to sum, so the field is left as it is.
  if (_numOfVerKinds <= 0 || !_uuid || _uuid->empty()) return;
  // Summed as ASCII: every byte above 127 counts as '?', as the host's encoder gives it.
  int sum = 0;
  for (const char c : *_uuid) {
    const auto byte = static_cast<unsigned char>(c);
    sum = static_cast<int>(static_cast<unsigned>(sum) + (byte > 127 ? '?' : byte));
  }
  // The same identifier and group count give the same group at each start. For "ab" and 2 groups:
  // 97 + 98 = 195, 195 % 2 = 1, and ABTest() reports 2. The count is overwritten here, so a second
  // call would divide by the index; go through ABVersion() to compute again.
  _numOfVerKinds = sum % _numOfVerKinds;
}

// Brings the loaded record in line with this start's group and identifier, writing the file only
// for a value that differs. The assessment is initialised last, when the record it can read
// through the getters is complete.
void GameDataManager::InitPlayerData() {
  LoadUserDataList();
  PlayerData& record = Saved();
  if (record.UserGroup != _numOfVerKinds) {
    record.UserGroup = _numOfVerKinds;
    SaveUserDataList();
  }
  const std::string uuid = _uuid.value_or("");
  if (record.ID != uuid) {
    record.ID = uuid;
    SaveUserDataList();
  }
  if (UserLevelManager* assessment = UserLevelManager::Instance()) assessment->Init();
}

bool GameDataManager::InitLevelData() {
  // A second call keeps the table already loaded, so pointers handed out by the level queries stay
  // valid. A failed read leaves the flag false, and the step can be tried again.
  if (hasInitLevelData) return true;
  DataFileResult<AllLevelData> levels = ReadLevelFile(LevelDataBytePath());
  if (!levels) {
    startupError_ = levels.error;
    Log::Error(levels.error);
    return false;
  }
  levelsData = std::move(levels.value);
  hasInitLevelData = true;
  return true;
}

bool GameDataManager::InitWeaponData() {
  Qeth_Debug::Log(fmt::format("InitWeaponData {}", weaponDataPath));
  DataFileResult<AllWeaponData> table = ReadWeaponTable(weaponDataPath);
  if (!table) {
    startupError_ = table.error;
    Log::Error(table.error);
    return false;
  }
  weaponData = std::move(*table.value);
  return true;
}

void GameDataManager::InitEnemyData() {
  // Takes a copy of the level file's enemy list, so it has to follow InitLevelData(); without
  // levels the list is left unchanged.
  if (levelsData) enemyData = levelsData->Enemys;
}

void GameDataManager::Init() {
  PlayerData& record = Saved();
  Qeth_Debug::Log(std::to_string(record.UserGroup));
  const size_t levels = static_cast<size_t>(GetTotalLevelCount());
  // The list only grows here: with 20 levels and 15 stored entries, five zeros are appended and
  // the earned stars stay. The level table must be loaded first, or the count is 0 and nothing is
  // padded.
  if (record.LevelGradeList.size() < levels) record.LevelGradeList.resize(levels, 0);
  Qeth_Debug::Log(fmt::format("UserGroup+1:{}", record.UserGroup + 1));
}

// Level choice and queries.

void GameDataManager::SetCurrChooseLevel(int i) {
  // The sign picks the list: 3 chooses normal level 3, and -3 chooses special level 3. Zero is
  // logged and leaves the earlier choice standing.
  if (i > 0) {
    currChooseLevel = i;
    isChoosingSpecialLevel = false;
    return;
  }
  if (i < 0) {
    currChooseLevel = -i;
    isChoosingSpecialLevel = true;
  } else {
    Qeth_Debug::LogError(fmt::format("set choosing level with wrong number {}", i));
  }
  // Special level 1 comes with its own weapon, which replaces the player's choice in the saved
  // record and is written at once.
  if (i == -1) {
    Saved().ChooseWeapon = kSpecialLevelWeapon;
    SaveUserDataList();
  }
}

const std::vector<LevelData>* GameDataManager::ChosenList() const {
  if (!levelsData) return nullptr;
  return isChoosingSpecialLevel ? &levelsData->SpecialLevels : &levelsData->Levels;
}

const LevelData* GameDataManager::CurrLevelData() const {
  const std::vector<LevelData>* list = ChosenList();
  // The lower bound is tested before the cast to size_t, since a negative number would turn into a
  // huge unsigned one. The choice itself is not checked when it is set, so this is where a level
  // beyond the list becomes null.
  if (!list || currChooseLevel < 1 || static_cast<size_t>(currChooseLevel) > list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(currChooseLevel) - 1];
}

const LevelData* GameDataManager::GetLevelData(int level) const {
  // The chosen level is looked up without logging when it is missing, unlike a level given by
  // number.
  if (level == -1) return CurrLevelData();
  const std::vector<LevelData>* list = ChosenList();
  if (!list || level < 1 || static_cast<size_t>(level) > list->size()) {
    Qeth_Debug::LogError(kLevelOutOfLine);
    return nullptr;
  }
  return &(*list)[static_cast<size_t>(level) - 1];
}

int GameDataManager::GetTotalLevelCount() const {
  return levelsData ? static_cast<int>(levelsData->Levels.size()) : 0;
}

int GameDataManager::GetTotalWaveCount(int level) const {
  // Here -1 yields 0 rather than the waves of the chosen level. Other numbers count within the
  // list, normal or special, that is currently chosen.
  const LevelData* data = level == -1 ? nullptr : GetLevelData(level);
  return data ? static_cast<int>(data->Waves.size()) : 0;
}

const WaveData* GameDataManager::GetWaveData(int level, int wave) const {
  const LevelData* data = level == -1 ? nullptr : GetLevelData(level);
  if (!data) return nullptr;
  if (wave < 1 || static_cast<size_t>(wave) > data->Waves.size()) {
    Qeth_Debug::LogError(kWaveOutOfLine);
    return nullptr;
  }
  return &data->Waves[static_cast<size_t>(wave) - 1];
}

const std::vector<SurvivorData>& GameDataManager::GetSurvivorData(int level) const {
  // Static, so the reference returned for a missing level stays valid after the call.
  static const std::vector<SurvivorData> kNone;
  const LevelData* data = level == -1 ? nullptr : GetLevelData(level);
  return data ? data->Survivors : kNone;
}

std::optional<std::vector<int>> GameDataManager::GetLevelEnemyList() const {
  const LevelData* level = CurrLevelData();
  if (!level) {
    Qeth_Debug::LogError(kLevelOutOfLine);
    return std::nullopt;
  }
  // A linear search keeps the order of first appearance, which a sorted set would lose: types 3,
  // 1, 3, 2 give 3, 1, 2. A level without items is logged but still returns an empty list,
  // distinct from the nullopt of a missing level.
  std::vector<int> kinds;
  for (const WaveData& wave : level->Waves)
    for (const ItemData& item : wave.Items)
      if (std::find(kinds.begin(), kinds.end(), item.type) == kinds.end()) kinds.push_back(item.type);
  if (kinds.empty()) Log::Error("level data error!");
  return kinds;
}

bool GameDataManager::PropActiveSet(int ID) const {
  // ID counts from 0, unlike levels and waves. An ID outside the list, or a missing level, reads
  // as inactive.
  const LevelData* level = CurrLevelData();
  if (level && ID >= 0 && static_cast<size_t>(ID) < level->PropActive.size())
    return level->PropActive[static_cast<size_t>(ID)];
  Qeth_Debug::Log(fmt::format("get prop active error! at ID:{}", ID));
  return false;
}

const ItemData* GameDataManager::GetItemData(int level, int wave, int index) const {
  // Looks in the normal levels even while a special level is chosen, and -1 has no special meaning
  // here. Level, wave and index are checked in turn, because each check needs the element found by
  // the one before.
  if (!levelsData || level < 1 || static_cast<size_t>(level) > levelsData->Levels.size()) {
    Qeth_Debug::LogError(kLevelOutOfLine);
    return nullptr;
  }
  const LevelData& data = levelsData->Levels[static_cast<size_t>(level) - 1];
  if (wave < 1 || static_cast<size_t>(wave) > data.Waves.size()) {
    Qeth_Debug::LogError(kWaveOutOfLine);
    return nullptr;
  }
  const WaveData& waveData = data.Waves[static_cast<size_t>(wave) - 1];
  if (index < 1 || static_cast<size_t>(index) > waveData.Items.size()) {
    Qeth_Debug::LogError("item count out of line!");
    return nullptr;
  }
  return &waveData.Items[static_cast<size_t>(index) - 1];
}

// This overload returns the number of items in the wave, and 0 when the level or wave does not
// exist; an empty wave gives 0 too, but without a log entry.
int GameDataManager::GetItemData(int level, int wave) const {
  if (!levelsData || level < 1 || static_cast<size_t>(level) > levelsData->Levels.size()) {
    Qeth_Debug::LogError(kLevelOutOfLine);
    return 0;
  }
  const LevelData& data = levelsData->Levels[static_cast<size_t>(level) - 1];
  if (wave < 1 || static_cast<size_t>(wave) > data.Waves.size()) {
    Qeth_Debug::LogError(kWaveOutOfLine);
    return 0;
  }
  return static_cast<int>(data.Waves[static_cast<size_t>(wave) - 1].Items.size());
}

// Seed.

int GameDataManager::GetRandomSeed() {
  // Zero means that no seed has been drawn yet. Once set, the value is kept, so later callers see
  // the same seed for the run.
  if (randomSeed != 0) return randomSeed;
  // The hour is left out on purpose: seeds repeat across the hours of a day.
  const std::tm now = LocalNow();
  // On day 15 at minute 42 and second 7 this gives 150000 + 4200 + 7 = 154207. The day is at least
  // 1, so the result cannot be the unset value 0. The random generator is not seeded here;
  // SetRandomSeed() does that.
  randomSeed = now.tm_mday * 10000 + now.tm_min * 100 + now.tm_sec;
  return randomSeed;
}

void GameDataManager::SetRandomSeed(int value) {
  randomSeed = value;
  Random::InitState(static_cast<uint32_t>(value));
}

// Level events.

std::map<std::string, std::string> GameDataManager::LevelEventAnalysis(std::string_view levelEvent) {
  // The parts are positional: the first is the kind, and the rest pair up with that kind's names
  // in order. For "2_1_5" the first two camera fields become "1" and "5", the next two "-1", and
  // the last three "0". Surplus parts are ignored. An empty string or an unlisted kind yields just
  // the kind field with "0".
  std::map<std::string, std::string> fields;
  if (levelEvent.empty()) {
    fields.emplace(kEventKind, "0");
    return fields;
  }
  const std::vector<std::string> parts = Split(levelEvent, '_');
  const std::optional<int> kind = ParseInt(parts[0]);
  if (!kind) throw std::invalid_argument(fmt::format("level event \"{}\" has no kind", levelEvent));
  const std::vector<std::string_view>* names = nullptr;
  switch (*kind) {
    case 1:
      names = &kSurvivorMoveFields;
      break;
    case 2:
      names = &kCameraMoveFields;
      break;
    case 3:
      names = &kSceneTriggerFields;
      break;
    default:
      fields.emplace(kEventKind, "0");
      return fields;
  }
  fields.emplace(kEventKind, parts[0]);
  for (size_t i = 0; i < names->size(); ++i) {
    // A camera move may leave out its offsets and delay, the fields from "offsetX" on.
    const char* missing = *kind == 2 && i >= 4 ? "0" : "-1";
    fields.emplace((*names)[i], i + 1 < parts.size() ? parts[i + 1] : missing);
  }
  return fields;
}

std::string GameDataManager::UTF8String(std::string_view input) { return ValidUtf8(input); }

// The player's record.

bool GameDataManager::IsReplay() const {
  // Counts as no replay when there is no global manager, so the record can be used before one
  // exists.
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsReplay;
}

// A const caller cannot create the record, so it reads shared default values until one is loaded;
// the non-const overload creates it on first use.
const PlayerData& GameDataManager::Saved() const {
  static const PlayerData kNone;
  return selfData ? *selfData : kNone;
}

PlayerData& GameDataManager::Saved() {
  if (!selfData) selfData.emplace();
  return *selfData;
}

void GameDataManager::LoadUserDataList() {
  PlayerRecordLoad load = ReadPlayerRecord(backupsPath);
  if (load.status == PlayerRecordStatus::Damaged) {
    Log::Error(load.error);
    // Saving stays blocked only if the damaged file could not be moved aside, since writing would
    // then destroy the sole copy. The record is still taken over, so the game can run with it in
    // memory.
    saveBlocked_ = !load.keptAside;
  }
  selfData = std::move(load.record);
}

bool GameDataManager::SaveUserDataList() {
  if (saveBlocked_) {
    Log::Error(fmt::format("{}: not saved, so that the damaged record is kept", backupsPath));
    return false;
  }
  // Writes the saved record whatever is playing; the replay's copy does not reach the file from
  // here.
  if (const std::optional<std::string> failure = WritePlayerRecord(backupsPath, Saved())) {
    Log::Error(fmt::format("{}: not saved: {}", backupsPath, *failure));
    return false;
  }
  return true;
}

PlayerData& GameDataManager::SelfData() {
  if (!IsReplay()) return Saved();
  // The copy is made on first use and then reused, unless SetTempSelfData() has already supplied
  // one. Changes made through the returned reference stay in memory until SaveUserDataList() runs,
  // and those to the replay's copy are not saved.
  if (!tempSelfData) tempSelfData = Saved().Clone();
  return *tempSelfData;
}

int* GameDataManager::StarsOf(int level) {
  // Padded first, to the levels there are: the list may be shorter after a reset or a longer level
  // file. A level beyond them has no stars to keep.
  std::vector<int>& stars = Saved().LevelGradeList;
  const size_t levels = static_cast<size_t>(GetTotalLevelCount());
  if (stars.size() < levels) stars.resize(levels, 0);
  if (level < 1 || static_cast<size_t>(level) > stars.size()) return nullptr;
  // Points into the star list itself, so use it before anything resizes that list.
  return &stars[static_cast<size_t>(level) - 1];
}

void GameDataManager::SetPlayerMaxLevelCount(int starCount) {
  // A replayed level earns nothing: the saved record stays as it was.
  if (isChoosingSpecialLevel || IsReplay()) return;
  Qeth_Debug::Log(fmt::format("Startcount:{}", starCount));
  PlayerData& record = Saved();
  // Progress moves by one step per win, not straight to the level played: with a maximum of 3,
  // winning level 5 gives 4. Replaying a level already counted leaves the maximum alone, and a
  // lower star result does not replace a better one.
  if (record.MaxLevelCount < currChooseLevel) record.MaxLevelCount = SaturatingAdd(record.MaxLevelCount, 1);
  if (int* stars = StarsOf(currChooseLevel); stars && *stars < starCount) *stars = starCount;
  SaveUserDataList();
}

void GameDataManager::SetPlayerMaxLevelCount(int MaxLevelCount, int starCount) {
  // Sets the maximum outright, even to a lower value, whereas the stars of that level can still
  // only rise.
  Saved().MaxLevelCount = MaxLevelCount;
  if (int* stars = StarsOf(MaxLevelCount); stars && *stars < starCount) *stars = starCount;
  SaveUserDataList();
}

void GameDataManager::SetPlayerdata(int levelCount, int starCount) {
  // levelCount counts from 0 here, so 0 addresses level 1. The stars are overwritten even when the
  // new number is lower.
  if (int* stars = StarsOf(levelCount + 1)) *stars = starCount;
  SaveUserDataList();
}

void GameDataManager::SetCurrPage(int page) {
  Saved().CurrPage = page;
  SaveUserDataList();
}

void GameDataManager::BeginnerLevelEnd() {
  Saved().NeedStartBeginnerLevel = false;
  SaveUserDataList();
}

void GameDataManager::ReSetSelfData() {
  selfData = PlayerData();
  // The star list is padded again, so that the next win can index it.
  Init();
  SaveUserDataList();
}

void GameDataManager::SetPlayerWeaponList(int ID) {
  // A weapon already owned is refused, because a second entry would duplicate its ID and the
  // lookups stop at the first match.
  if (CheckWeaponListByID(ID)) {
    Qeth_Debug::LogError(fmt::format("weapon id:{} has contains in list！", ID));
    return;
  }
  WeaponLevelList weapon(ID);
  weapon.LevelList.assign(kUpgradeCount, 0);
  Saved().WeaponList.push_back(std::move(weapon));
  SaveUserDataList();
}

bool GameDataManager::CheckWeaponListByID(int ID) const {
  for (const WeaponLevelList& weapon : Saved().WeaponList)
    if (weapon.WeaponID == ID) return true;
  return false;
}

// Searches the record in use, while CheckWeaponListByID() looks at the saved one, so the two can
// differ during a replay. The reference can dangle once a weapon is added, as the list may be
// reallocated.
std::vector<int>& GameDataManager::GetPlayerWeaponListByID(int ID) {
  for (WeaponLevelList& weapon : SelfData().WeaponList)
    if (weapon.WeaponID == ID) return weapon.LevelList;
  // Zeroed again on each miss, so values written into it for one missing weapon do not show up for
  // the next.
  notOwned_.assign(kUpgradeCount, 0);
  return notOwned_;
}

void GameDataManager::SetPlayerChooseWeapon(int ID) {
  Saved().ChooseWeapon = ID;
  SaveUserDataList();
}

void GameDataManager::SetPlayerSecondChooseWeapon(int ID) {
  Saved().ChooseSecondWeapon = ID;
  SaveUserDataList();
}

int GameDataManager::GetBestWeaponID() const {
  // Best means the highest ID, not the most upgraded; with no weapons the result is 0.
  int best = 0;
  for (const WeaponLevelList& weapon : Saved().WeaponList) best = std::max(best, weapon.WeaponID);
  return best;
}

void GameDataManager::SetCoins(int coins) {
  if (IsReplay()) return;
  PlayerData& record = Saved();
  record.Coins = SaturatingAdd(record.Coins, coins);
  // A balance below zero is logged but still stored: 100 with -150 added becomes -50 and is saved.
  if (record.Coins < 0)
    Qeth_Debug::LogError(fmt::format("set coins error！now is :{} Add is {}", record.Coins, coins));
  SaveUserDataList();
}

void GameDataManager::SetPlayerLowPhone(int lowPhone) {
  Saved().LowPhone = lowPhone;
  Qeth_Debug::Log(fmt::format("set at phone is :{}", lowPhone != 0 ? "low" : "hight"));
  SaveUserDataList();
}

void GameDataManager::SetPlayerID(const std::string& ID) {
  Saved().ID = ID;
  SaveUserDataList();
}

void GameDataManager::SetUserLevelData(int userlvel, int lowHit, int lowHeadShot, int faultCount, int glodUse,
                                       int correction, int faultCountthisLevel, int continuedFault,
                                       int prevLevelCont, int shotCount, int hitCount, int headCount,
                                       int ngUseful, int nhStartCount) {
  // The assessment of a replayed level is reported but not kept.
  if (IsReplay()) return;
  // The values are set together and written with a single save, so the file does not hold a
  // half-updated assessment.
  PlayerData& record = Saved();
  record.UserLevel = userlvel;
  record.LowHitRateCountSub = lowHit;
  record.LowHeadShotRateCountSub = lowHeadShot;
  record.FaultCountSub = faultCount;
  record.GlodUseCountSub = glodUse;
  record.UserCorrectionLevel = correction;
  record.FaultCountInThisLevel = faultCountthisLevel;
  record.ContinuedFaultLevelCont = continuedFault;
  record.PrevLevelCont = prevLevelCont;
  record.TotalShotCount = shotCount;
  record.TotalHitCount = hitCount;
  record.TotalHeadCount = headCount;
  record.NGUsefulCount = ngUseful;
  record.NGStartCount = nhStartCount;
  SaveUserDataList();
}

void GameDataManager::SetTempSelfData(int id, int group, int level, int weaponID,
                                      const std::vector<int>& weaponLevel, int seed, int /*designWidth*/,
                                      int /*designHeight*/) {
  // Starts from the saved record, not from an earlier replay copy, so nothing carries over between
  // replays. The copy then owns just the replayed weapon with its recorded upgrades.
  PlayerData copy = Saved().Clone();
  copy.ID = std::to_string(id);
  copy.UserGroup = group;
  // The level choice is shared state outside the copy, so it changes for the whole store; the
  // normal or special flag keeps its value.
  currChooseLevel = level;
  copy.WeaponList.clear();
  WeaponLevelList weapon(weaponID);
  weapon.LevelList = weaponLevel;
  copy.WeaponList.push_back(std::move(weapon));
  tempWeaponLevelList = weaponLevel;
  copy.ChooseWeapon = weaponID;
  tempSelfData = std::move(copy);
  // Seeds the generator as well as storing the value, so the replay draws from the recorded
  // starting point.
  SetRandomSeed(seed);
}

// Weapon rows.

const WeaponData& GameDataManager::GetWeaponDatazByID(int ID, int& index) const {
  for (size_t i = 0; i < weaponData.Weapons.size(); ++i) {
    if (weaponData.Weapons[i].ID == ID) {
      // This position counts from 0, while GetWeaponData() counts from 1, so add 1 before passing
      // it there.
      index = static_cast<int>(i);
      return weaponData.Weapons[i];
    }
  }
  // Position 0 is also a valid match, so a caller that must detect an unknown id has to compare
  // the returned row's ID.
  index = 0;
  // The table is never empty once loaded; before that an empty row stands in.
  static const WeaponData kNone;
  return weaponData.Weapons.empty() ? kNone : weaponData.Weapons[0];
}

const WeaponData* GameDataManager::GetWeaponData(int index) const {
  if (index < 1 || static_cast<size_t>(index) > weaponData.Weapons.size()) {
    Qeth_Debug::LogError("weapon index out of line!");
    return nullptr;
  }
  return &weaponData.Weapons[static_cast<size_t>(index) - 1];
}

}  // namespace holdout
