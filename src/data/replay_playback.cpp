// Playback of a replay text: the text is read and checked whole before the game changes at all.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "bosses/throwen_obj.h"
#include "bosses/throwen_obj_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/user_level_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_type.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "graphics/sprite_renderer.h"
#include "input/input.h"
#include "platform/text.h"
#include "scene/node.h"
#include "scene/time.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/simple_obs.h"

namespace holdout {
namespace {

// The shop has no ceiling of its own; this only keeps a damaged text from asking for absurd weapons.
constexpr int kMostUpgradeLevel = 1000;
// A start line carries this many upgrade levels. FieldCount's 11 for GAMESTART includes them: 4
// numbers before, these 4, then 3 after. Changing this number therefore means changing that count
// too.
constexpr size_t kUpgradeCount = 4;
// Kinds 0 to 3 are accepted. This must not exceed the size of `allRandomList`, because ReadFiles
// uses a parsed kind as an index there without testing it again.
constexpr int kObjectKinds = 4;

/// The fields after the time and the kind, per kind; kinds without an entry carry none that are read.
constexpr std::optional<size_t> FieldCount(ReplayActionType type) {
  // Each count has to equal the number of reads ReadFields makes for the kind. ZOMBIE_DEATH, for
  // instance, has an id, a hit type, two coordinates, a flag and two hit-point values, which makes
  // 7.
  switch (type) {
    case ReplayActionType::TOUCH_POSITION:
      return 2;
    case ReplayActionType::TOUCH_COUNT:
      return 1;
    case ReplayActionType::GAMESTART:
      return 11;
    case ReplayActionType::ZOMBIE_DEATH:
      return 7;
    case ReplayActionType::RELOAD_TRIGGER:
    case ReplayActionType::PROP_ACTIVE:
    case ReplayActionType::HP_CHECK:
      return 1;
    case ReplayActionType::THROWEN_ACTIVE:
      return 3;
    case ReplayActionType::OBS_HP_CHECK:
      return 2;
    case ReplayActionType::LEVEL_STATUS:
      return 1;
    case ReplayActionType::ZOMBIE_BORN:
      return 14;
    default:
      // GAME_WIN and kinds unknown to this switch land here. ParseReplay keeps such lines without
      // looking at what follows the kind.
      return std::nullopt;
  }
}

/// Reads the fields of one line in order; the first that is missing or not a number spoils the line.
class FieldReader {
 public:
  // Keeps a reference, so the split fields must outlive the reader.
  explicit FieldReader(const std::vector<std::string>& fields) : fields_(fields) {}

  // Next only peeks, so calling it twice gives the same field; Take is what moves on. A bad field
  // reads as 0, so Failed must be asked before the values are used.
  int Int() {
    const std::optional<int> value = Next() ? ParseInt(*Next()) : std::nullopt;
    return Take(value).value_or(0);
  }
  float Float() {
    const std::optional<float> value = Next() ? ParseFloat(*Next()) : std::nullopt;
    return Take(value).value_or(0.0f);
  }
  // A number other than 1 reads as false and does not spoil the line.
  bool Flag() { return Int() == 1; }
  Vec2 Point() {
    const float x = Float();
    return {x, Float()};
  }
  bool Failed() const { return failed_; }

 private:
  const std::string* Next() const { return next_ < fields_.size() ? &fields_[next_] : nullptr; }
  template <class T>
  std::optional<T> Take(std::optional<T> value) {
    // Moves on even after a bad field, and `failed_` is never reset, so a whole line can be read
    // first and tested once at the end.
    ++next_;
    if (!value) failed_ = true;
    return value;
  }

  const std::vector<std::string>& fields_;
  // Fields 0 and 1 are the time and the kind, which ParseReplay has read already.
  size_t next_ = 2;
  bool failed_ = false;
};

// Returns the reason for refusing the line, or an empty string when it passes.
std::string CheckRanges(const ReplayData& item) {
  const GameDataManager* data = GameDataManager::GetInstance();
  if (item.type == ReplayActionType::GAMESTART && data) {
    if (item.level < 1 || item.level > data->GetTotalLevelCount())
      return fmt::format("no level {}", item.level);
    const auto& weapons = data->GetAllWeaponData().Weapons;
    if (std::none_of(weapons.begin(), weapons.end(),
                     [&](const WeaponData& w) { return w.ID == item.weaponID; }))
      return fmt::format("no weapon {}", item.weaponID);
    for (int level : item.weaponLevel)
      if (level < 0 || level > kMostUpgradeLevel) return fmt::format("no upgrade level {}", level);
  }
  // A spawn kind counts as known when NameOf has a name for it. This needs no data store, so it
  // holds even when the checks above are skipped.
  if (item.type == ReplayActionType::ZOMBIE_BORN && NameOf(static_cast<EnemyType>(item.enemy.type)).empty())
    return fmt::format("no spawn kind {}", item.enemy.type);
  return {};
}

// Fills the fields of the item's kind in the order of the text, so moving one read shifts the
// meaning of those after it. The item's type must be set beforehand. An empty result means
// success.
std::string ReadFields(FieldReader& in, ReplayData& item) {
  switch (item.type) {
    case ReplayActionType::TOUCH_POSITION:
      item.touchPosition = in.Point();
      break;
    case ReplayActionType::TOUCH_COUNT:
      item.touchCount = in.Int();
      break;
    case ReplayActionType::GAMESTART: {
      item.uid = in.Int();
      item.group = in.Int();
      item.level = in.Int();
      item.weaponID = in.Int();
      // Appends, so it relies on a fresh item with an empty list; ParseReplay makes a new one for
      // each line.
      for (size_t i = 0; i < kUpgradeCount; ++i) item.weaponLevel.push_back(in.Int());
      item.randomSeed = in.Int();
      item.wight = in.Int();
      item.height = in.Int();
      break;
    }
    case ReplayActionType::ZOMBIE_DEATH:
      item.zombieID = in.Int();
      item.zombieDeathType = static_cast<EnemyHitType>(in.Int());
      item.zombieDeathPos = in.Point();
      item.zombieIsDeath = in.Flag();
      item.zombieHp = in.Float();
      item.shieldHp = in.Float();
      break;
    case ReplayActionType::RELOAD_TRIGGER:
      item.reloadTrigger = in.Flag();
      break;
    case ReplayActionType::PROP_ACTIVE:
      item.propID = in.Int();
      break;
    case ReplayActionType::HP_CHECK:
      item.hp = in.Float();
      break;
    case ReplayActionType::THROWEN_ACTIVE:
      item.throwenID = in.Int();
      item.throwenActivePos = in.Point();
      break;
    case ReplayActionType::OBS_HP_CHECK:
      item.obsID = in.Int();
      item.obsHp = in.Float();
      break;
    case ReplayActionType::LEVEL_STATUS:
      item.levelStatus = static_cast<LevelStatus>(in.Int());
      break;
    case ReplayActionType::ZOMBIE_BORN: {
      ItemData& e = item.enemy;
      e.routeIndex = in.Int();
      e.startIndex = in.Int();
      e.timeToNext = in.Float();
      e.type = in.Int();
      e.totalCount = in.Int();
      e.baseInvoke = in.Float();
      e.addFloat = in.Float();
      e.minusFloat = in.Float();
      e.routeID = in.Int();
      e.startLayer = in.Int();
      e.propID = in.Int();
      e.needWait = in.Int();
      e.LimitTime = in.Float();
      e.ArriveTime = in.Float();
      break;
    }
    default:
      break;
  }
  // Tested before the ranges, since a bad field has become 0 and would otherwise be reported as,
  // say, "no level 0".
  if (in.Failed()) return "a field is not a number";
  return CheckRanges(item);
}

}  // namespace

// Stops at the first bad line, so a returned result means that the entire text passed.
std::optional<ParsedReplay> ParseReplay(const std::string& text, std::string& error) {
  ParsedReplay parsed;
  int lineNumber = 0;
  for (const std::string& line : Split(text, '\n')) {
    // Counted before blank lines are skipped, so the number in an error matches the line in the
    // text.
    ++lineNumber;
    if (line.empty() || line == "\r") continue;
    const std::vector<std::string> fields = Split(line, ',');
    const auto fail = [&](const std::string& why) {
      error = fmt::format("line {}: {}", lineNumber, why);
      return std::nullopt;
    };
    const std::optional<float> time = ParseFloat(fields[0]);
    const std::optional<int> kind = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
    if (!time || !kind) return fail("no time and kind");
    ReplayData item;
    item.time = *time;
    item.type = static_cast<ReplayActionType>(*kind);
    // These lines vary in length, so they bypass FieldCount. The line "0,13,2,7,a,b" gives object
    // kind 2, id 7 and the list a, b.
    if (item.type == ReplayActionType::ALL_RANDOM_DATA) {
      const std::optional<int> objectKind = fields.size() > 2 ? ParseInt(fields[2]) : std::nullopt;
      const std::optional<int> id = fields.size() > 3 ? ParseInt(fields[3]) : std::nullopt;
      if (!objectKind || !id) return fail("a random list without its object");
      if (*objectKind < 0 || *objectKind >= kObjectKinds)
        return fail(fmt::format("no object kind {}", *objectKind));
      // A parsed id proves there are at least four fields, so this start is within range. With
      // exactly four the list is empty.
      auto list = std::make_shared<std::vector<std::string>>(fields.begin() + 4, fields.end());
      parsed.randomLists.emplace_back(*objectKind, *id, std::move(list));
    } else if (const std::optional<size_t> count = FieldCount(item.type)) {
      // A parsed kind proves there are at least two fields, so the subtraction in the message
      // cannot wrap. A start line needs 11 + 2 = 13 fields in all.
      if (fields.size() != *count + 2)
        return fail(fmt::format("{} fields where kind {} has {}", fields.size() - 2, *kind, *count));
      FieldReader in(fields);
      if (std::string why = ReadFields(in, item); !why.empty()) return fail(why);
      // The last status line wins; without one the status stays LevelState_start.
      if (item.type == ReplayActionType::LEVEL_STATUS) parsed.status = item.levelStatus;
    }
    // Random-list lines are added here too, holding just time and kind. They take a place in the
    // playback order, and PlayReplay does nothing for them.
    parsed.items.push_back(std::move(item));
  }
  if (parsed.items.empty()) {
    error = "no line";
    return std::nullopt;
  }
  return parsed;
}

// The parse here only decides whether to accept the text. What is kept is the text itself, which
// ReadFiles parses again when ReplayInit runs.
bool ReplayManager::SetReplayBuffer(const std::string& s) {
  std::string error;
  const std::optional<ParsedReplay> parsed = ParseReplay(s, error);
  if (!parsed) {
    Qeth_Debug::LogError("read replay data fault! " + error);
    return false;
  }
  GlobalManager* global = GlobalManager::Instance();
  if (global->IsReplayFailOnly && parsed->status == LevelStatus::LevelState_finish) {
    Qeth_Debug::LogError("a won level is not replayed");
    return false;
  }
  replayBuffer = s;
  Time::SetTimeScale(1);
  startPlay = false;
  // Must be set before Init, which starts a new recording when no replay is on.
  global->IsReplay = true;
  Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
  return true;
}

void ReplayManager::ReplayInit() {
  // Cleared before reading, so a refused text leaves an empty list and CheckReplay finds nothing
  // to apply.
  replayAllItems.clear();
  index = 0;
  if (!ReadFiles()) {
    Qeth_Debug::LogError("read replay data fault!");
    return;
  }
  // The first two lines are applied at once, whatever their times; CheckReplay goes on from index
  // 2. The minimum covers a text of a single line.
  for (; index < std::min<size_t>(2, replayAllItems.size()); ++index) PlayReplay(replayAllItems[index]);
  // A text of one or two lines is used up already, and CheckReplay, which otherwise raises this
  // flag, would never enter its loop.
  if (index == replayAllItems.size()) isReplayEnd = true;
}

bool ReplayManager::ReadFiles() {
  std::string error;
  std::optional<ParsedReplay> parsed = ParseReplay(replayBuffer, error);
  // Nothing has been stored yet, so a refusal leaves the items and the random-list store as they
  // were.
  if (!parsed) return false;
  replayAllItems = std::move(parsed->items);
  for (auto& [kind, id, list] : parsed->randomLists) {
    // ParseReplay has refused kinds outside 0 to 3, so the index fits the array.
    RandomStore& store = allRandomList[static_cast<size_t>(kind)];
    // The first list of an object is the one it drew.
    if (std::ranges::find(store, id, &RandomStore::value_type::first) == store.end())
      store.emplace_back(id, std::move(list));
  }
  for (const ReplayData& item : replayAllItems)
    if (item.type == ReplayActionType::GAMESTART)
      Qeth_Debug::Log(fmt::format("{}", fmt::join(item.weaponLevel, "，")));
  return true;
}

void ReplayManager::PlayReplay(const ReplayData& item) {
  GameDataManager* data = GameDataManager::Instance();
  // Looked up afresh for each record. It stays null without a HUD or a player, and reload and
  // hit-point records are then passed over.
  Player* gunner = nullptr;
  if (GameUIManager* hud = GameUIManager::GetInstance()) gunner = hud->player.Get();
  switch (item.type) {
    case ReplayActionType::TOUCH_POSITION:
      MousePosition = Vec3(item.touchPosition.x, item.touchPosition.y, 0);
      break;
    case ReplayActionType::TOUCH_COUNT:
      touchCount = item.touchCount;
      break;
    case ReplayActionType::GAMESTART:
      data->SetTempSelfData(item.uid, item.group, item.level, item.weaponID, item.weaponLevel,
                            item.randomSeed, item.wight, item.height);
      break;
    case ReplayActionType::ZOMBIE_DEATH:
      if (EnemyManager* enemies = EnemyManager::GetInstance())
        enemies->SetEnemyDeath(item.zombieID, item.zombieDeathType, item.zombieDeathPos, item.zombieIsDeath,
                               item.zombieHp, item.shieldHp);
      break;
    case ReplayActionType::RELOAD_TRIGGER:
      if (gunner) gunner->Reload();
      break;
    case ReplayActionType::PROP_ACTIVE:
      // As with obstacles and thrown objects below, a record whose manager or id is not found is
      // dropped silently, and playback continues.
      if (PropManager* props = PropManager::GetInstance())
        if (PropBase* prop = props->FindPropByID(item.propID)) prop->Active();
      break;
    case ReplayActionType::OBS_HP_CHECK:
      if (ObsManager* obstacles = ObsManager::GetInstance())
        if (SimpleObs* obstacle = obstacles->FindobsByID(item.obsID)) obstacle->SetHpByReplay(item.obsHp);
      break;
    case ReplayActionType::HP_CHECK:
      if (gunner) gunner->SetHpByReplay(item.hp);
      break;
    case ReplayActionType::THROWEN_ACTIVE:
      if (ThrowenObjManager* thrown = ThrowenObjManager::Instance())
        if (ThrowenObj* target = thrown->FindThrowenByID(item.throwenID)) target->ActiveByReplay();
      break;
    case ReplayActionType::LEVEL_STATUS:
      data->SetTempSelfData(item.levelStatus);
      break;
    case ReplayActionType::ZOMBIE_BORN:
      GameManager::Instance()->ProductEnemy(item.enemy);
      break;
    case ReplayActionType::GAME_WIN:
      GameManager::Instance()->GameWin();
      break;
    default:
      break;
  }
}

void ReplayManager::CheckReplay() {
  const GameManager* game = GameManager::GetInstance();
  if (!game) return;
  // A loop, because several records can fall due between two calls: with times 1.0, 1.2 and 1.5
  // and the clock at 1.3, the first two are applied. Records keep their text order, so one that is
  // not yet due holds back those behind it.
  while (index < replayAllItems.size() && game->GameTime() >= replayAllItems[index].time) {
    PlayReplay(replayAllItems[index]);
    ++index;
    if (index == replayAllItems.size()) {
      // Lifts the recorded touch, so the pointer does not stay pressed after the last record.
      touchCount = 0;
      isReplayEnd = true;
    }
  }
}

void ReplayManager::ShowPointer() {
  // Once the node is held, each call shows the sprite only during a touch and moves the node to
  // the pointer.
  if (ReplayPointer) {
    if (pointer) pointer->SetEnabled(touchCount > 0);
    if (Camera* camera = Camera::Main()) {
      const Vec3 at = InputHelper::MousePos01();
      const Vec2 screen = Input::ScreenSize();
      // Turns fractions of the screen into pixels before the camera converts them: 0.5 on a screen
      // 1920 wide becomes 960.
      ReplayPointer->SetPosition(camera->ScreenToWorldPoint(Vec3(at.x * screen.x, at.y * screen.y, 10)));
    }
    return;
  }
  GameUIManager* hud = GameUIManager::GetInstance();
  Player* gunner = hud ? hud->player.Get() : nullptr;
  // The player may not exist yet; nothing is stored then, so the next call tries again.
  if (!gunner || !gunner->ReplayPointer) return;
  // This call only takes the node and activates it; placing it starts with the following call.
  ReplayPointer = gunner->ReplayPointer;
  ReplayPointer->SetActive(true);
  pointer = ReplayPointer->GetComponent<SpriteRenderer>();
}

void ReplayManager::ReplayEnd() {
  // Undoes what SetReplayBuffer and ReplayInit set up. The stored draws are not touched here; Init
  // forgets them.
  replayBuffer.clear();
  replayAllItems.clear();
  index = 0;
  isReplayEnd = false;
  touchCount = 0;
  ReplayPointer = {};
  pointer = {};
  if (GlobalManager* global = GlobalManager::GetInstance()) global->IsReplay = false;
  // The assessment ran on the replay; its counters come back from the untouched record.
  if (UserLevelManager* assessment = UserLevelManager::GetInstance()) assessment->Init();
}

}  // namespace holdout
