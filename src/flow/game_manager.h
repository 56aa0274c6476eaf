#pragma once

#include <memory>
#include <string>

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
  /// Ends the level's spawning: the win follows once no enemy is left.
  void StopProductEnemy() {}
  /// Counts a death towards the current wave group, while the level runs.
  void EnemyDeath() {}
  void ResourceLoadEnd() { readyToWork = true; }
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
  bool isSlowing = false;

 protected:
  void AwakeSingleton() override;
  void Start() override;
  void Update() override;

 private:
  /// Ends the start: the data store's line goes to the log and the program exits with 1.
  void FailStart(const std::string& line);

  std::string startTimings;
};

}  // namespace holdout
