#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/all_level_data.h"
#include "data/level_status.h"
#include "enemies/enemy_hit_type.h"
#include "framework/kiva_all_scenes_singleton.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/object_type.h"

namespace holdout {

template <class C>
class Schema;
class ObjectBase;
class SpriteRenderer;

/// The kinds of line in a replay text. The numbers are the text's own.
enum class ReplayActionType {
  NONE = 0,
  TOUCH_POSITION = 1,
  TOUCH_COUNT = 2,
  GAMESTART = 3,
  ZOMBIE_DEATH = 4,
  RELOAD_TRIGGER = 5,
  PROP_ACTIVE = 6,
  HP_CHECK = 7,
  THROWEN_ACTIVE = 8,
  OBS_HP_CHECK = 9,
  LEVEL_STATUS = 10,
  ZOMBIE_BORN = 11,
  GAME_WIN = 12,
  ALL_RANDOM_DATA = 13,
};

/// One line of a replay text; only the fields of its kind are written.
struct ReplayData {
  float time = 0;
  ReplayActionType type = ReplayActionType::NONE;
  int uid = 0;
  int group = 0;
  int level = 1;
  int weaponID = 1;
  std::vector<int> weaponLevel;
  int randomSeed = 0;
  int wight = 1920;
  int height = 1080;
  Vec2 touchPosition{0, 0};
  int touchCount = 0;
  int zombieID = -1;
  EnemyHitType zombieDeathType = EnemyHitType::BODYSHOOT;
  Vec2 zombieDeathPos{0, 0};
  bool zombieIsDeath = false;
  float zombieHp = 1;
  float shieldHp = 1;
  bool reloadTrigger = false;
  int propID = -1;
  float hp = 1;
  int throwenID = -1;
  Vec2 throwenActivePos{0, 0};
  int obsID = -1;
  float obsHp = 1;
  LevelStatus levelStatus = LevelStatus::LevelState_start;
  ItemData enemy;
};

/// A replay text read whole: its lines in order, the objects' lists of draws and the level's status.
struct ParsedReplay {
  std::vector<ReplayData> items;
  std::vector<std::tuple<int, int, RandomList>> randomLists;  // kind, id, list
  LevelStatus status = LevelStatus::LevelState_start;
};

/// The whole text, or nothing with the line and the reason in `error`. Levels and weapons are checked
/// against the data store when there is one.
std::optional<ParsedReplay> ParseReplay(const std::string& text, std::string& error);

/// The replay recorder on the "Global" object: while a level is played it writes a line of text for
/// every event that decides the level, and keeps the level objects' lists of draws, so that the
/// level report can carry everything needed to play the level again. While a replay plays the
/// pointer is the recorded one.
class ReplayManager final : public KivaAllScenesSingleton<ReplayManager> {
 public:
  using RandomList = holdout::RandomList;

  static void Describe(Schema<ReplayManager>& schema);

  /// Readies a level: forgets the stored draws and, outside replays, starts a new recording.
  void Init();
  void RecordInit();
  bool IsStartPlay() const { return startPlay; }
  void StartPlay() { startPlay = true; }
  /// Stops the pointer recording; what was recorded stays readable until the next Init.
  void EndRecord() { startPlay = false; }
  /// The lines recorded for this level, each ended by "\n".
  const std::string& Record() const { return recordAllItems; }

  // The records, each stamped with the game time. None is written while a replay plays.
  void SetTouchPostion(Vec2 toucPos);
  void SetTouchCount(int touchCount);
  void EnemyDeathRecord(int id, EnemyHitType type, Vec2 pos, bool isDeath, float hp, float shieldHp);
  void ReloadRecord();
  void PropActiveRecord(int id);
  void SetHpRecord(float hp);
  void ThrowenActiveRecord(int id, Vec2 pos);
  void ObsHpRecord(int id, float hp);
  void SetZombieBorn(const ItemData& data);
  void SetGameWin();

  void AddRecordItem(const ReplayData& item);
  static std::string ReplayDataToString(const ReplayData& item);
  /// The status line that opens a report's replay text, with its "\n".
  static std::string GetLastRecordString(LevelStatus levelStatus);
  /// One line per stored list of draws: kind by kind, in the order they were stored.
  std::string GetRandomListString() const;

  /// Keeps the first list handed over for an object; a second one is logged and dropped.
  void SetRandomList(ObjectType type, int id, RandomList list, const ObjectBase* target);
  /// The stored list, or null after logging.
  RandomList GetRandomList(ObjectType type, int id) const;

  /// Writes the recording to the replay file of the application folder.
  void WriterFile() const;

  // Playback.

  /// Plays a replay text: checks it whole first, then switches the game into replay mode and loads
  /// the level. False, after logging why, when the text is refused; nothing has changed then.
  bool SetReplayBuffer(const std::string& s);
  /// Reads the handed-over text and applies its status and start lines.
  void ReplayInit();
  /// Reads `replayBuffer` into `replayAllItems` and the random-list store; false when it is refused.
  bool ReadFiles();
  void PlayReplay(const ReplayData& item);
  /// Applies every record whose time the game clock has reached.
  void CheckReplay();
  /// Leaves replay mode; the assessment goes back to the saved record's counters.
  void ReplayEnd();
  bool IsReplayEnd() const { return isReplayEnd; }
  int TouchCount() const { return touchCount; }

  /// The recorded pointer, as fractions of the screen.
  Vec3 MousePosition{0, 0, 0};

 protected:
  void Update() override;

 private:
  using RandomStore = std::vector<std::pair<int, RandomList>>;  // in the order stored

  ReplayData Stamped(ReplayActionType type) const;
  void RecordPointer();
  void ShowPointer();

  std::string recordAllItems;
  std::array<RandomStore, 4> allRandomList;
  int touchCount = 0;
  float touchPosTimer = 0;
  bool startPlay = false;
  bool isReplayEnd = false;

  std::string replayBuffer;
  std::vector<ReplayData> replayAllItems;
  size_t index = 0;
  Ref<Node> ReplayPointer;
  Ref<SpriteRenderer> pointer;
};

}  // namespace holdout
