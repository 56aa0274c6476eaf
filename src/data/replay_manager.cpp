/*
 * Records a level run as comma-separated lines of text, or steers its replay. Init chooses between
 * the two by the global replay flag and, when recording, begins the text with the start line. The
 * record methods stamp an item with the game time, fill in their fields and hand it to
 * AddRecordItem, which appends it to recordAllItems. Update does nothing until startPlay is set;
 * then it samples the pointer or advances the replay. Random lists are kept apart, by object type
 * and id, and turned into lines on request.
 */
#include "data/replay_manager.h"

#include <fmt/format.h>
#include <cmath>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/qeth_debug.h"
#include "input/input.h"
#include "platform/files.h"
#include "platform/text.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/object_base.h"

namespace holdout {
namespace {

// Limits a held touch to about ten timed samples a second.
constexpr float kTouchSampleSeconds = 0.1f;

// Asked anew on each call, so a change of mode takes effect at once. Without a global manager the
// game counts as recording.
bool IsReplay() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsReplay;
}

std::string Fixed3(float value) { return fmt::format("{:.3f}", value); }
std::string Fixed5(float value) { return fmt::format("{:.5f}", value); }

// A fraction whose maximum was 0 arrives as NaN or infinity; the line then says 0, which a reader can
// parse, rather than a word it cannot.
std::string Fraction(float value) { return FloatText(std::isfinite(value) ? value : 0.0f); }

int Flag(bool value) { return value ? 1 : 0; }

std::string Fields(const ReplayData& item) {
  // The values carry no names, so their order is the format and whatever reads a line back must
  // follow it.
  switch (item.type) {
    case ReplayActionType::TOUCH_POSITION:
      return fmt::format("{},{}", Fixed5(item.touchPosition.x), Fixed5(item.touchPosition.y));
    case ReplayActionType::TOUCH_COUNT:
      return std::to_string(item.touchCount);
    case ReplayActionType::GAMESTART: {
      // Exactly four upgrade levels, so that the line always has its field count.
      std::string levels;
      // Each level brings its own trailing comma, which is why the format below has none before
      // the seed: the levels {2, 1} become "2,1,0,0,".
      for (size_t i = 0; i < 4; ++i)
        levels += fmt::format("{},", i < item.weaponLevel.size() ? item.weaponLevel[i] : 0);
      return fmt::format("{},{},{},{},{}{},{},{}", item.uid, item.group, item.level, item.weaponID, levels,
                         item.randomSeed, item.wight, item.height);
    }
    case ReplayActionType::ZOMBIE_DEATH:
      return fmt::format("{},{},{},{},{},{},{}", item.zombieID, static_cast<int>(item.zombieDeathType),
                         Fixed3(item.zombieDeathPos.x), Fixed3(item.zombieDeathPos.y),
                         Flag(item.zombieIsDeath), Fraction(item.zombieHp), Fraction(item.shieldHp));
    case ReplayActionType::RELOAD_TRIGGER:
      return std::to_string(Flag(item.reloadTrigger));
    case ReplayActionType::PROP_ACTIVE:
      return std::to_string(item.propID);
    case ReplayActionType::HP_CHECK:
      return Fraction(item.hp);
    case ReplayActionType::THROWEN_ACTIVE:
      return fmt::format("{},{},{}", item.throwenID, Fixed5(item.throwenActivePos.x),
                         Fixed5(item.throwenActivePos.y));
    case ReplayActionType::OBS_HP_CHECK:
      return fmt::format("{},{}", item.obsID, Fraction(item.obsHp));
    case ReplayActionType::ZOMBIE_BORN: {
      const ItemData& e = item.enemy;
      return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{}", e.routeIndex, e.startIndex,
                         Fixed5(e.timeToNext), e.type, e.totalCount, Fixed5(e.baseInvoke), Fixed5(e.addFloat),
                         Fixed5(e.minusFloat), e.routeID, e.startLayer, e.propID, e.needWait,
                         Fixed5(e.LimitTime), Fixed5(e.ArriveTime));
    }
    default:
      return {};
  }
}

// Decides whether a comma and fields follow the type. A new type with fields needs a case in
// Fields and must also pass this test, or its line ends after the type.
bool HasFields(ReplayActionType type) {
  const int kind = static_cast<int>(type);
  return (kind >= 1 && kind <= 9) || type == ReplayActionType::ZOMBIE_BORN;
}

}  // namespace

void ReplayManager::Describe(Schema<ReplayManager>&) {}

void ReplayManager::Init() {
  // Emptied before each run, or SetRandomList would reject ids left from the run before.
  allRandomList = {};
  isReplayEnd = false;
  startPlay = false;
  // A replay's own set-up takes over in replay mode; nothing is recorded then. Replay mode switched on
  // without a text has nothing to play and ends.
  if (IsReplay() && replayBuffer.empty()) ReplayEnd();
  // Asked a second time because ReplayEnd may have switched the mode; the run is then recorded.
  if (IsReplay())
    ReplayInit();
  else
    RecordInit();
}

void ReplayManager::RecordInit() {
  recordAllItems.clear();
  GameDataManager* data = GameDataManager::Instance();
  ReplayData start;
  // Not made with Stamped, so its time is the default of ReplayData and not the game's clock.
  start.type = ReplayActionType::GAMESTART;
  start.group = data->SelfData().UserGroup;
  start.level = data->currChooseLevel;
  start.weaponID = data->SelfData().ChooseWeapon;
  data->SetRandomSeed(data->GetRandomSeed());
  // Read back after the seed was set, so that the line holds the value the data manager then
  // reports.
  start.randomSeed = data->GetRandomSeed();
  const Vec2 screen = Input::ScreenSize();
  start.wight = static_cast<int>(screen.x);
  start.height = static_cast<int>(screen.y);
  start.weaponLevel = data->GetPlayerWeaponListByID(start.weaponID);
  AddRecordItem(start);
}

ReplayData ReplayManager::Stamped(ReplayActionType type) const {
  ReplayData item;
  item.type = type;
  // Without a game manager the item keeps its default time.
  if (const GameManager* game = GameManager::GetInstance()) item.time = game->GameTime();
  return item;
}

void ReplayManager::SetTouchPostion(Vec2 toucPos) {
  ReplayData item = Stamped(ReplayActionType::TOUCH_POSITION);
  item.touchPosition = toucPos;
  AddRecordItem(item);
}

void ReplayManager::SetTouchCount(int count) {
  ReplayData item = Stamped(ReplayActionType::TOUCH_COUNT);
  item.touchCount = count;
  AddRecordItem(item);
}

void ReplayManager::EnemyDeathRecord(int id, EnemyHitType type, Vec2 pos, bool isDeath, float hp,
                                     float shieldHp) {
  ReplayData item = Stamped(ReplayActionType::ZOMBIE_DEATH);
  item.zombieID = id;
  item.zombieDeathType = type;
  item.zombieDeathPos = pos;
  item.zombieIsDeath = isDeath;
  item.zombieHp = hp;
  item.shieldHp = shieldHp;
  AddRecordItem(item);
}

void ReplayManager::ReloadRecord() {
  ReplayData item = Stamped(ReplayActionType::RELOAD_TRIGGER);
  item.reloadTrigger = true;
  AddRecordItem(item);
}

void ReplayManager::PropActiveRecord(int id) {
  ReplayData item = Stamped(ReplayActionType::PROP_ACTIVE);
  item.propID = id;
  AddRecordItem(item);
}

void ReplayManager::SetHpRecord(float hp) {
  ReplayData item = Stamped(ReplayActionType::HP_CHECK);
  item.hp = hp;
  AddRecordItem(item);
}

void ReplayManager::ThrowenActiveRecord(int id, Vec2 pos) {
  ReplayData item = Stamped(ReplayActionType::THROWEN_ACTIVE);
  item.throwenID = id;
  item.throwenActivePos = pos;
  AddRecordItem(item);
}

void ReplayManager::ObsHpRecord(int id, float hp) {
  ReplayData item = Stamped(ReplayActionType::OBS_HP_CHECK);
  item.obsID = id;
  item.obsHp = hp;
  AddRecordItem(item);
}

void ReplayManager::SetZombieBorn(const ItemData& data) {
  ReplayData item = Stamped(ReplayActionType::ZOMBIE_BORN);
  item.enemy = data.Clone();
  AddRecordItem(item);
}

void ReplayManager::SetGameWin() { AddRecordItem(Stamped(ReplayActionType::GAME_WIN)); }

void ReplayManager::AddRecordItem(const ReplayData& item) {
  // Checked here once for all record methods, so the game events that happen again during a replay
  // leave the text alone.
  if (IsReplay()) return;
  recordAllItems += ReplayDataToString(item);
  recordAllItems += '\n';
}

std::string ReplayManager::ReplayDataToString(const ReplayData& item) {
  std::string line = fmt::format("{},{}", Fixed3(item.time), static_cast<int>(item.type));
  // A reload at 12.5 seconds gives "12.500", the type's number and "1".
  if (HasFields(item.type)) line += "," + Fields(item);
  return line;
}

std::string ReplayManager::GetLastRecordString(LevelStatus levelStatus) {
  // Returned to the caller and not added to the recording. Unlike ReplayDataToString it brings its
  // own line break; a failed level ends in 3.
  return fmt::format("0,{},{}\n", static_cast<int>(ReplayActionType::LEVEL_STATUS),
                     static_cast<int>(levelStatus));
}

std::string ReplayManager::GetRandomListString() const {
  std::string text;
  for (size_t kind = 0; kind < allRandomList.size(); ++kind) {
    for (const auto& [id, list] : allRandomList[kind]) {
      // The line holds a zero time, the type, the object type's index and the id, then the values.
      // For index 2, id 7 and values a and b it ends in "2,7,a,b".
      text += fmt::format("0,{},{},{}", static_cast<int>(ReplayActionType::ALL_RANDOM_DATA), kind, id);
      // An entry with a null list still gets its line, which stops after the id.
      if (list)
        for (const std::string& value : *list) text += "," + value;
      text += '\n';
    }
  }
  return text;
}

void ReplayManager::SetRandomList(ObjectType type, int id, RandomList list, const ObjectBase* target) {
  const auto kind = static_cast<size_t>(type);
  // A negative type becomes a huge number in the cast, so this test covers both ends. Such a list
  // is dropped without a log line.
  if (kind >= allRandomList.size()) return;
  RandomStore& store = allRandomList[kind];
  for (const auto& entry : store) {
    if (entry.first != id) continue;
    // The first list of an id stays; a second one is logged and dropped. The target serves only
    // the log text and may be null.
    Qeth_Debug::LogError(
        fmt::format("name :{},type:{},id:{}", target ? target->GetNode().Name() : "", NameOf(type), id));
    return;
  }
  store.emplace_back(id, std::move(list));
}

ReplayManager::RandomList ReplayManager::GetRandomList(ObjectType type, int id) const {
  const auto kind = static_cast<size_t>(type);
  if (kind < allRandomList.size())
    for (const auto& [storedId, list] : allRandomList[kind])
      if (storedId == id) return list;
  // Reached for an unknown type as well as an unknown id, so callers must expect null.
  Qeth_Debug::LogError("get random list fault");
  return nullptr;
}

void ReplayManager::WriterFile() const {
  // A failure is only logged. The recording stays in memory, so the call can be repeated.
  if (std::optional<std::string> error = WriteFileAtomically(DataManager::ReplayTextPath(), recordAllItems))
    Log::Error(*error);
}

void ReplayManager::Update() {
  if (!startPlay) return;
  if (!IsReplay()) {
    RecordPointer();
    return;
  }
  // The replay stops advancing at its end, but the pointer is still shown each frame.
  if (!isReplayEnd) CheckReplay();
  ShowPointer();
}

void ReplayManager::RecordPointer() {
  const int fingers = InputHelper::touchCount();
  const auto pointer = [] {
    const Vec3 position = InputHelper::MousePos01();
    return Vec2(position.x, position.y);
  };
  // touchCount remembers between frames whether a touch is under way. It is set to 0 or 1 only, so
  // a second finger changes nothing in the recording.
  if (touchCount > 0) {
    // The timer runs on scaled time, so a paused game samples nothing; it is never reset by a touch.
    touchPosTimer += Time::DeltaTime();
    // The excess is dropped with the reset: at frames of 0.03 seconds samples come every 0.12.
    // Time left from an earlier touch counts, so after 0.06 seconds the next touch is sampled 0.04
    // seconds in.
    if (touchPosTimer >= kTouchSampleSeconds) {
      touchPosTimer = 0;
      SetTouchPostion(pointer());
    }
    // The release writes the count first and then the last position, whatever the timer says.
    if (fingers == 0) {
      touchCount = 0;
      SetTouchCount(0);
      SetTouchPostion(pointer());
    }
    // Without this return a held finger would be recorded as a new touch every frame.
    return;
  }
  if (fingers > 0) {
    touchCount = 1;
    SetTouchCount(1);
    SetTouchPostion(pointer());
  }
}

}  // namespace holdout
