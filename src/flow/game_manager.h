#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/all_level_data.h"
#include "flow/level_events.h"
#include "flow/scene_index.h"
#include "framework/fsn_system.h"
#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The app-wide game controller on the "Global" object: the boot behind the loading bar, the flow
/// from the menus through the loading scene into a level and back, and the level's counters. The
/// audio service keeps its players on its object.
class GameManager final : public KivaAllScenesSingleton<GameManager> {
 public:
  class BeforeStartState;
  class MainSceneState;
  class LoadingSceneState;
  class BeforGamingState;
  class GamingState;
  class GameEndState;
  class SettlementState;

  template <class TEventArgs>
  using GameEventHandler = std::function<void(TEventArgs& e, const SceneTriggerEvent& ste)>;

  static void Describe(Schema<GameManager>& schema);

  GameManager();
  ~GameManager() override;

  FSNSystem& FSM() { return fsm; }
  float GameTime() const { return gameTime; }

  /// The boot: one timed step of the start-up a frame, each moving the boot bar on.
  Routine StartInit();
  void InitFSM();
  /// The one way between the scenes: performs the matching transition and loads the scene.
  void ChangeScene(SceneIndex index);
  bool GameEnd() const;
  void ResourceLoadEnd() { readyToWork = true; }

  /// Spawns one wave item, whatever the state: the time line's and the replay's.
  void ProductEnemy(const ItemData& data);
  /// A level-ending boss has died: slow motion, no more spawners, and the rest are killed.
  void StopProductEnemy();
  /// One counted death of the running level.
  void EnemyDeath();
  void GameWin();
  /// Starts the win's slow motion while the level runs.
  void CheckSlow();
  Routine Slow();

  /// The level's event strings become the three pending lists.
  void ReadLevelEvents(const LevelData& level);
  /// Fires the due events of one list; in the lead-in only those with trigger time 0 are due.
  void RunSurvivorMoveEvents();
  void RunCameraMoveEvents(bool leadIn);
  void RunSceneTriggerEvents(bool leadIn);
  /// The timing text of the boot's steps, as the boot screen shows it.
  const std::string& StartTimings() const { return startTimings; }

  FSNSystem fsm;
  bool HasReturnFormGameScene = false;
  bool readyToWork = false;
  std::unique_ptr<BeforeStartState> beforeStartState;
  std::unique_ptr<MainSceneState> mainSceneState;
  std::unique_ptr<LoadingSceneState> loadingSceneState;
  std::unique_ptr<BeforGamingState> beforGamingState;
  std::unique_ptr<GamingState> gamingState;
  std::unique_ptr<GameEndState> gameEndState;
  std::unique_ptr<SettlementState> settlementState;
  bool isWin = false;
  int shootCount = 0;
  int hitCount = 0;
  int headShotCount = 0;
  int maxComboCount = 0;
  bool hasBeHit = false;
  int TotalHitEnemyCount = 0;
  float SurvivorMinHP = 0;
  float gameTime = 0;
  float gameBaseTime = 0;
  bool userFaultBefore = false;
  std::vector<SurvivorMoveEvent> _survivorMoveEvent;
  std::vector<CameraMoveEvent> _cameraMoveEvent;
  std::vector<SceneTriggerEvent> _sceneTriggerEvent;
  MulticastEvent<SceneTriggerEventArgs&, const SceneTriggerEvent&> SceneTriggerEventHandler;
  bool isSlowing = false;

 protected:
  void AwakeSingleton() override;
  void Start() override;
  void Update() override;

 private:
  bool Gaming() const;
  /// Ends the start: the data store's line goes to the log and the program exits with 1.
  void FailStart(const std::string& line);

  std::string startTimings;
};

}  // namespace holdout
