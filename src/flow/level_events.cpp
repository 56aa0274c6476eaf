/*
 * Parses a level's event strings into three pending lists and later fires the events from them.
 * ReadLevelEvents fills the lists; the three Run methods each make one pass over their own list,
 * dropping the events that were handled and keeping the rest for a later pass. Camera and scene
 * events share the Due test, which separates the lead-in from play, while survivor moves depend on
 * the death count alone.
 */
#include "flow/level_events.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "data/game_data_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "framework/qeth_debug.h"
#include "text.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

using Fields = std::map<std::string, std::string>;

// A field that must hold a number but holds other text spoils the whole event.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing key yields a static empty string, so the returned reference stays valid in both cases.
const std::string& Text(const Fields& fields, const std::string& key) {
  static const std::string kNone;
  const auto found = fields.find(key);
  return found == fields.end() ? kNone : found->second;
}

int Whole(const Fields& fields, const std::string& key) {
  const std::optional<int> value = ParseInt(Text(fields, key));
  // The exception ends the reading of this one string; ReadLevelEvents catches it and logs the
  // message with the whole line.
  if (!value) throw BadField(fmt::format("\"{}\" is not a whole number: \"{}\"", key, Text(fields, key)));
  return *value;
}

float Decimal(const Fields& fields, const std::string& key) {
  const std::optional<float> value = ParseFloat(Text(fields, key));
  if (!value) throw BadField(fmt::format("\"{}\" is not a number: \"{}\"", key, Text(fields, key)));
  return *value;
}

// Due in the lead-in at trigger time 0; in play at that many deaths, or minus that many spawns.
bool Due(int triggerTime, bool leadIn) {
  if (leadIn) return triggerTime == 0;
  const EnemyManager* enemies = EnemyManager::Instance();
  // In play, time 0 is never due: such an event belongs to the lead-in pass and otherwise stays
  // pending.
  if (!enemies || triggerTime == 0) return false;
  // A trigger time of 5 is due once 5 enemies have died, and -8 once LevelTotalEnemyCount has
  // reached 8. Both tests use >=, so a count that jumps past the mark between two passes still
  // fires the event.
  return triggerTime > 0 ? enemies->TotalDeathEnemyCount >= triggerTime
                         : enemies->LevelTotalEnemyCount >= -triggerTime;
}

// One pass over a list: each pending event is visited once; `fire` says whether it leaves the list.
template <class Event, class Fire>
void Pass(std::vector<Event>& events, Fire fire) {
  // The list is moved out first so that an event added to it by `fire` neither disturbs this loop
  // nor is visited before the next pass. Events that stay keep their order.
  std::vector<Event> pending = std::move(events);
  events.clear();
  for (Event& event : pending)
    if (!fire(event)) events.push_back(std::move(event));
}

}  // namespace

std::string SurvivorMoveEvent::ToString() const {
  return fmt::format("index:{} ,startAt:{} ,wayPoint:{}", index, startAt, wayPoint);
}

std::string CameraMoveEvent::ToString() const {
  return fmt::format("moveType:{} ,index:{} ,time:{} ,triggerTime:{} ,offsetX:{} ,offsetY:{} ,delayedTime:{}",
                     moveType, index, time, triggerTime, offsetX, offsetY, delayedTime);
}

std::string SceneTriggerEvent::ToString() const {
  return fmt::format("type:{} ,value:{} ,value2:{} ,triggerTime:{} ,delayedTime:{}", type, value, value2,
                     triggerTime, delayedTime);
}

// Events are appended to the lists; nothing left from an earlier call is cleared here.
void GameManager::ReadLevelEvents(const LevelData& level) {
  for (const std::string& line : level.LevelEvent) {
    try {
      const Fields fields = GameDataManager::LevelEventAnalysis(line);
      // The type decides which other keys are read. A number outside the enum reaches the default
      // case, which logs it and adds nothing.
      switch (static_cast<LevelEvent>(Whole(fields, "事件类型"))) {
        case LevelEvent::Survivor_Move_Event:
          // All fields are read before the push, so a bad one throws without leaving a half-filled
          // event in the list.
          _survivorMoveEvent.push_back({.index = Whole(fields, "幸存者标号"),
                                        .startAt = Whole(fields, "在第几个敌人刷新后触发"),
                                        .wayPoint = Whole(fields, "移动到的点")});
          break;
        // Times and offsets of a camera move are read as whole numbers and then widened to float;
        // only the scene trigger's delay is read as a decimal.
        case LevelEvent::Camera_Move_Event:
          _cameraMoveEvent.push_back({.moveType = Whole(fields, "移动类型"),
                                      .index = Whole(fields, "跟随目标标号"),
                                      .time = static_cast<float>(Whole(fields, "持续时间")),
                                      .triggerTime = Whole(fields, "触发时机"),
                                      .offsetX = static_cast<float>(Whole(fields, "offsetX")),
                                      .offsetY = static_cast<float>(Whole(fields, "offsetY")),
                                      .delayedTime = static_cast<float>(Whole(fields, "延时时间"))});
          break;
        case LevelEvent::Scene_Trigger_Event:
          _sceneTriggerEvent.push_back({.type = Whole(fields, "事件名称"),
                                        .value = Text(fields, "参数"),
                                        .value2 = Text(fields, "参数222"),
                                        .triggerTime = Whole(fields, "触发时机"),
                                        .delayedTime = Decimal(fields, "延时时间")});
          break;
        default:
          Qeth_Debug::LogError("Undefined  LevelEvent");
      }
    } catch (const std::exception& error) {
      // A level designer's slip costs that one event, not the level.
      Qeth_Debug::LogError(fmt::format("level event \"{}\" skipped: {}", line, error.what()));
    }
  }
  for (const CameraMoveEvent& event : _cameraMoveEvent) Qeth_Debug::Log(event.ToString());
}

void GameManager::RunSurvivorMoveEvents() {
  const EnemyManager* enemies = EnemyManager::Instance();
  if (!enemies) return;
  Pass(_survivorMoveEvent, [enemies](const SurvivorMoveEvent& event) {
    // Returning false keeps the event pending; a startAt of 0 is met on the first pass.
    if (enemies->TotalDeathEnemyCount < event.startAt) return false;
    SurvivorMananger* survivors = SurvivorMananger::Instance();
    // Content counts survivors from 1 and the lookup from 0, so index 1 asks for survivor 0.
    if (SurvivorBase* survivor = survivors ? survivors->GetSurvivorByIndex(event.index - 1) : nullptr)
      survivor->MoveTo(event.wayPoint);
    else
      Qeth_Debug::LogError("survivor move names no survivor: " + event.ToString());
    // The event is used up even when no survivor was found, so the error is logged once and not on
    // every pass.
    return true;
  });
}

void GameManager::RunCameraMoveEvents(bool leadIn) {
  // The camera stays where the level set-up placed it; a due move is only consumed.
  Pass(_cameraMoveEvent, [leadIn](const CameraMoveEvent& event) { return Due(event.triggerTime, leadIn); });
}

void GameManager::RunSceneTriggerEvents(bool leadIn) {
  Pass(_sceneTriggerEvent, [this, leadIn](const SceneTriggerEvent& event) {
    if (!Due(event.triggerTime, leadIn)) return false;
    SceneTriggerEventArgs args;
    // With no handler joined, IsOK keeps its initial true and a due event is dropped without
    // effect, so the scene's triggers must join before the pass that fires it.
    SceneTriggerEventHandler.Invoke(args, event);
    return args.IsOK;
  });
}

}  // namespace holdout
