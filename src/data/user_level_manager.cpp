/*
 * Turns the results of finished levels into a player class and a fault counter, and the counter
 * into multipliers for the game. Init must load the saved record and the reference rates first;
 * without the rates no level would count as low. UserLevelStatistics then adds the totals, picks
 * the class by level range, moves the fault counter, saves, and after a win reports milestones.
 * The multipliers read the shared counter when asked, so a change shows at the next call.
 */
#include "data/user_level_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/vey_recorder.h"
#include "framework/qeth_debug.h"
#include "platform/text.h"
#include "scene/log.h"
#include "services/http_client.h"

namespace holdout {
namespace {

constexpr int kReferenceLevels = 18;
// Hit rate first, head-shot rate second; entry 0 belongs to level 1.
constexpr std::array<std::pair<float, float>, kReferenceLevels> kReferenceRates = {{
    {66.6f, 21.3f},
    {75.7f, 19.6f},
    {75.1f, 16.4f},
    {85.1f, 42.8f},
    {83.9f, 46.8f},
    {87.6f, 56.3f},
    {80.7f, 35.2f},
    {78.4f, 39.7f},
    {88.1f, 47.7f},
    {86.9f, 32.7f},
    {84.8f, 46.6f},
    {84.3f, 33.5f},
    {87.2f, 36.4f},
    {85.9f, 31.1f},
    {82.7f, 27.9f},
    {85.3f, 21.5f},
    {75.1f, 24.0f},
    {80.9f, 33.4f},
}};

/// A rate below this share of the reference counts as a low one.
constexpr float kLowShare = 0.9f;

struct FaultBounds {
  int min;
  int max;
};
/// The fault counter's range per user group, from group 1; other groups are not bounded.
constexpr std::array<FaultBounds, 7> kFaultBounds = {
    {{-10, 25}, {-15, 25}, {-10, 25}, {-15, 45}, {-20, 45}, {0, 25}, {-10, 25}}};

/// The group whose weak classes get a head start on the multipliers, and by how much.
constexpr int kExtraGroup = 7;
constexpr int kExtra = 5;

// The position of a level here picks its block of event numbers, so the order has to match
// UserBehavior; a level inserted in the middle would shift the numbers of those after it.
constexpr std::array<int, 6> kMilestoneLevels = {6, 13, 20, 30, 50, 80};
constexpr int kNewGunMilestone = 20;
constexpr int kNewGun = 3;

/// The app as the collection server knows it.
constexpr std::string_view kHotPointPath = "/other/www/wwwroot/hotPosition/upload.php";
// Packs two values into one number: 7 kills at second 125 give 70125. The two stay separable only
// while the time is below 10000.
constexpr int kKillsWeight = 10000;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// A rate in percent, truncated; 0 when nothing was counted yet.
int Percent(int count, int total) {
  if (total == 0) return 0;
  return static_cast<int>(static_cast<float>(count) / static_cast<float>(total) * 100.0f);
}

float Logged(const char* label, float value) {
  Log::Info(std::string(label) + FloatText(value));
  return value;
}

}  // namespace

std::string HotPoint::ToJson() const {
  nlohmann::ordered_json record;
  record["version"] = version;
  record["packname"] = packname;
  record["floorid"] = floorid;
  record["positions"] = positions;
  return record.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

UserLevelManager* UserLevelManager::Instance() {
  UserLevelManager* instance = GetInstance();
  if (!instance) Qeth_Debug::LogError("UserLevelManager havent init!!");
  return instance;
}

int UserLevelManager::Group() { return GameDataManager::Instance()->GetUserGroup(); }

void UserLevelManager::Init() {
  GameDataManager* data = GameDataManager::Instance();
  _userLevel = static_cast<UserLevel>(data->GetUserLevel());
  _currHitRateCountSub = data->GetUserHitRateCount();
  _currHeadShotRateCountSub = data->GetUserHeadShotRateCount();
  _currFaultCountSub = data->GetUserFaultCount();
  _currGlodUseCountSub = data->GetUserGlodRateCount();
  _correctionLevel = data->GetUserCorrectionLevel();
  _faultCountInThisLevel = data->GetUserFaultCountInThisLevel();
  _continuedFaultLevelCont = data->GetUserContinuedFaultLevelCont();
  _prevLevelCont = data->GetUserPrevLevelCont();
  _totalShotCount = data->GetUserTotalShotCount();
  _totalHitCount = data->GetUserTotalHitCount();
  _totalHeadCount = data->GetUserTotalHeadCount();
  _NGUsefulCount = data->GetUserNGUsefulCount();
  _NGStartCount = data->GetUserNGStartCount();
  // Cleared first so that a second Init does not append the table again.
  _userAvgReferenceList.clear();
  for (const auto& [hit, head] : kReferenceRates) _userAvgReferenceList.emplace_back(hit, head);
  // MiddleAssess has no case for the default class and would leave it as it is, so a player
  // already past the primary levels starts from the normal one.
  if (data->currChooseLevel > DataManager::PrimAssLevelCount && _userLevel == UserLevel::DEFAULT_PLAYER) {
    _userLevel = UserLevel::NORMAL_PLAYER;
    SaveUserLevelData();
  }
}

void UserLevelManager::UserLevelStatistics(float hitRate, float headShotRate, bool isWin, int shotCount,
                                           int hitCount, int headCount) {
  Log::Info(fmt::format("UserDataStatustucs shotCount:{} ,hitCount:{} ,headCount:{}", shotCount, hitCount,
                        headCount));
  _totalShotCount += shotCount;
  _totalHitCount += hitCount;
  _totalHeadCount += headCount;
  const int level = GameDataManager::Instance()->currChooseLevel;
  Log::Info(fmt::format("Level :{}", level));
  Log::Info(fmt::format("UserLevelStatistics hitRate:{} ,headShotRate:{} ,isWin:{}", FloatText(hitRate),
                        FloatText(headShotRate), TrueFalse(isWin)));
  // Levels beyond the table leave both counters alone. On level 1 the hit-rate bar is 0.9 x 66.6 =
  // 59.94, so 59 counts as low and 60 does not.
  if (level >= 1 && level <= static_cast<int>(_userAvgReferenceList.size())) {
    const UserLevelReference& reference = _userAvgReferenceList[static_cast<size_t>(level - 1)];
    if (hitRate < kLowShare * reference.HitRateAvg) ++_currHitRateCountSub;
    if (headShotRate < kLowShare * reference.HeadShotRateAvg) ++_currHeadShotRateCountSub;
  }
  if (CheckGoldUse()) ++_currGlodUseCountSub;
  if (level <= DataManager::PrimAssLevelCount)
    PrimaryAssess();
  else if (level <= DataManager::MidAssLevelCount)
    MiddleAssess();
  ContinuedAssess(isWin);
  // Saved once all the steps above have changed the state; the milestone report after it reads the
  // updated counters.
  SaveUserLevelData();
  if (isWin) UserDataEventCheck();
}

// Tells whether the player still holds enough coins for the cheapest open upgrade of the chosen
// weapon, so a true result means unspent money.
bool UserLevelManager::CheckGoldUse() const {
  GameDataManager* data = GameDataManager::Instance();
  const int weapon = data->SelfData().ChooseWeapon;
  int index = 0;
  const WeaponData& row = data->GetWeaponDatazByID(weapon, index);
  const std::vector<int>& levels = data->GetPlayerWeaponListByID(weapon);
  // MAXPRICE doubles as the mark for no upgrade found; with every part at its top level the result
  // is false however many coins there are.
  int cheapest = DataManager::MAXPRICE;
  for (const int level : levels)
    if (level < DataManager::MainLevelUpCount) cheapest = std::min(cheapest, row.LevelUpPrice(level));
  const bool open = cheapest < DataManager::MAXPRICE;
  if (!open || data->GetCoins() < cheapest) {
    Log::Info("花了钱");
    return false;
  }
  Log::Info("没花钱");
  return true;
}

// Recomputed from the running counters alone, so the earlier class has no say, even one that
// MiddleAssess had set.
void UserLevelManager::PrimaryAssess() {
  const bool lowShots = _currHitRateCountSub >= DataManager::UnShot;
  const bool lowHeads = _currHeadShotRateCountSub >= DataManager::UnHead;
  if (lowHeads)
    _userLevel = lowShots ? UserLevel::NOT_A_PLAYER : UserLevel::UNHEAD_PLAYER;
  else
    _userLevel = lowShots ? UserLevel::OLD_PLAYER : UserLevel::NORMAL_PLAYER;
}

// Each pair of cases holds a primary class and its form for few unspent levels, so the choice is
// made again after each middle level. Once the count reaches UnGoldCount, the new class has no
// case here and later calls keep it.
void UserLevelManager::MiddleAssess() {
  const bool few = _currGlodUseCountSub < DataManager::UnGoldCount;
  switch (_userLevel) {
    case UserLevel::NORMAL_PLAYER:
    case UserLevel::BEST_PLAYER:
      _userLevel = few ? UserLevel::BEST_PLAYER : UserLevel::PLAYER_PALYER;
      break;
    case UserLevel::UNHEAD_PLAYER:
    case UserLevel::UNHEAD_NORMAL_PLAYER:
      _userLevel = few ? UserLevel::UNHEAD_NORMAL_PLAYER : UserLevel::UNHEAD_PLAYER_PLAYER;
      break;
    case UserLevel::OLD_PLAYER:
    case UserLevel::OLD_NORMAL_PLAYER:
      _userLevel = few ? UserLevel::OLD_NORMAL_PLAYER : UserLevel::OLD_PLAYER_PLAYER;
      break;
    case UserLevel::NOT_A_PLAYER:
    case UserLevel::NOT_A_NORMAL_PLAYER:
      _userLevel = few ? UserLevel::NOT_A_NORMAL_PLAYER : UserLevel::NOT_A_MAN;
      break;
    default:
      break;
  }
}

// A loss costs one step, and a second one when the level is the one played last or the streak of
// lost levels passes 1. In group 1 with the counter at 4, losing the level just played gives 4 + 3
// + 3 = 10.
void UserLevelManager::ContinuedAssess(bool isWin) {
  const int group = Group();
  const int step = group == 0 ? 1 : 3;
  const int level = GameDataManager::Instance()->currChooseLevel;
  int& fault = _currFaultCountSub;
  // Group 3 climbs out of a negative counter twice as fast, and falls from a positive one likewise.
  const auto raise = [&] { fault += (group == 3 && fault < 0) ? 2 * step : step; };
  if (isWin) {
    // Winning the level played last time neither lowers the counter nor ends the streak across
    // levels; it clears only the failures within this level.
    if (level != _prevLevelCont) {
      if (_continuedFaultLevelCont >= 1) Log::Info("连续关卡失败终结");
      _continuedFaultLevelCont = 0;
      fault -= (group == 3 && fault >= 1) ? 2 * step : step;
    }
    if (_faultCountInThisLevel >= 1) Log::Info("连败终结");
    _faultCountInThisLevel = 0;
  } else {
    // Each call looks at the sign afresh: in group 3 a counter of -4 goes to 2 with the double
    // step, and a second raise adds only 3, giving 5.
    raise();
    if (level == _prevLevelCont) {
      ++_faultCountInThisLevel;
      Log::Info("连续失败");
      raise();
    } else if (++_continuedFaultLevelCont > 1) {
      Log::Info("连续关卡失败");
      raise();
    }
  }
  Log::Info(fmt::format("_currFaultCountSub:{}", fault));
  // In group 4 a first loss takes 44 to 47, and the clamp brings it back to 45. Group 0 has no
  // row, so its counter runs free.
  if (group >= 1 && group <= static_cast<int>(kFaultBounds.size())) {
    const FaultBounds& bounds = kFaultBounds[static_cast<size_t>(group - 1)];
    fault = std::clamp(fault, bounds.min, bounds.max);
  }
  // Has to come last, since both branches compare with the level before this one.
  _prevLevelCont = level;
}

int UserLevelManager::Extra(std::initializer_list<UserLevel> classes) const {
  if (Group() != kExtraGroup) return 0;
  return std::find(classes.begin(), classes.end(), _userLevel) != classes.end() ? kExtra : 0;
}

// There is no floor under the counter here, so a negative sum moves the result to the other side
// of 1, unlike in the body-damage and gold multipliers.
float UserLevelManager::SpeedSlowLevel() const {
  if (Group() == 0) return 1;
  const int extra = Extra({UserLevel::OLD_PLAYER, UserLevel::NOT_A_PLAYER, UserLevel::OLD_NORMAL_PLAYER,
                           UserLevel::OLD_PLAYER_PLAYER, UserLevel::NOT_A_MAN});
  return Logged("SpeedSlowLevel:",
                1.0f + static_cast<float>(_currFaultCountSub + extra) * DataManager::SpeedSlowRate);
}

float UserLevelManager::AttackLowLevel() const {
  if (Group() == 0) return 1;
  return Logged("AttackLowLevel:",
                1.0f + static_cast<float>(_currFaultCountSub) * DataManager::SpeedSlowRate);
}

// The head start is added before the floor of 0: a counter of -3 with 5 extra counts as 2, while
// -8 gives 0 and a multiplier of exactly 1.
float UserLevelManager::BodyDamageHighlyLevel() const {
  if (Group() == 0) return 1;
  const int extra = Extra({UserLevel::UNHEAD_PLAYER, UserLevel::NOT_A_PLAYER, UserLevel::UNHEAD_NORMAL_PLAYER,
                           UserLevel::UNHEAD_PLAYER_PLAYER, UserLevel::NOT_A_MAN});
  return Logged("BodyDamageHighlyLevel:", 1.0f + static_cast<float>(std::max(_currFaultCountSub + extra, 0)) *
                                                     DataManager::BodyDamageHighlyRate);
}

float UserLevelManager::GoldHighlyLevel() const {
  if (Group() == 0) return 1;
  const int extra = Extra({UserLevel::PLAYER_PALYER, UserLevel::UNHEAD_PLAYER_PLAYER,
                           UserLevel::OLD_PLAYER_PLAYER, UserLevel::NOT_A_MAN});
  return Logged("GoldHighlyLevel:", 1.0f + static_cast<float>(std::max(_currFaultCountSub + extra, 0)) *
                                               DataManager::GlodHighlyRate);
}

void UserLevelManager::SetBGUsefultCount() {
  ++_NGUsefulCount;
  SaveUserLevelData();
}

void UserLevelManager::SetNGStartCount() {
  ++_NGStartCount;
  SaveUserLevelData();
}

// Stored without the group's bounds; the next ContinuedAssess applies them.
void UserLevelManager::SetFailtCount(int i) {
  _currFaultCountSub = i;
  SaveUserLevelData();
}

void UserLevelManager::SaveUserLevelData() {
  // The values go by position and all are passed as int, so two swapped ones would still compile;
  // the order has to follow SetUserLevelData.
  GameDataManager::Instance()->SetUserLevelData(
      static_cast<int>(_userLevel), _currHitRateCountSub, _currHeadShotRateCountSub, _currFaultCountSub,
      _currGlodUseCountSub, _correctionLevel, _faultCountInThisLevel, _continuedFaultLevelCont,
      _prevLevelCont, _totalShotCount, _totalHitCount, _totalHeadCount, _NGUsefulCount, _NGStartCount);
}

void UserLevelManager::UserDataEventCheck() {
  GameDataManager* data = GameDataManager::Instance();
  const int level = data->currChooseLevel;
  const auto milestone = std::find(kMilestoneLevels.begin(), kMilestoneLevels.end(), level);
  if (milestone == kMilestoneLevels.end()) return;
  // Level 20 sits at position 2, so its base is 2 x 6 = 12 and its records use numbers 13 to 18.
  const int base =
      static_cast<int>(milestone - kMilestoneLevels.begin()) * VeyRecorder::UserBehaviorLoopCount;
  if (level == kNewGunMilestone)
    VeyRecorder::UserDataEvent(static_cast<int>(VeyRecorder::UserBehavior::Buy_New_Gun_In_Level20),
                               data->SelfData().ChooseWeapon == kNewGun ? 1 : 0);
  VeyRecorder::UserDataEvent(base + 1, Percent(_totalHitCount, _totalShotCount));
  VeyRecorder::UserDataEvent(base + 2, Percent(_totalHeadCount, _totalShotCount));
  VeyRecorder::UserDataEvent(base + 3, _currFaultCountSub);
  VeyRecorder::UserDataEvent(base + 4, _currGlodUseCountSub);
  VeyRecorder::UserDataEvent(base + 5, static_cast<int>(_userLevel));
  Log::Info(fmt::format("_NGUsefulCount:{},_NGStartCount{}", _NGUsefulCount, _NGStartCount));
  VeyRecorder::UserDataEvent(base + 6, Percent(_NGUsefulCount, _NGStartCount));
}

void UserLevelManager::SendHotPointData(int levelCount, int time, int index) {
  Log::Info(fmt::format("levelCount:{},time:{},index:{}", levelCount, time, index));
  HotPoint point;
  point.packname = packageName;
  point.floorid = levelCount;
  point.positions.push_back({time + index * kKillsWeight, 1, 1});
  const std::string json = point.ToJson();
  Log::Info(json);
  if (hotPointHost.empty()) return;
  HttpClient::Get(hotPointHost + std::string(kHotPointPath), {{"mes", json}});
}

}  // namespace holdout
