#pragma once

#include <vector>
#include "flow/game_manager.h"

#include "data/all_level_data.h"
#include "framework/fsm_state.h"

namespace holdout {

/// The boot has finished: on to the main scene.
class GameManager::BeforeStartState final : public FSMState {
 public:
  explicit BeforeStartState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  GameManager* target = nullptr;
};

/// The menus and the shop; a first launch goes straight on into level 1.
class GameManager::MainSceneState final : public FSMState {
 public:
  explicit MainSceneState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  GameManager* target = nullptr;
  bool hasSet = false;

 private:
  void ShowTitle();
};

/// The loading scene preloads the level; it moves the flow on itself.
class GameManager::LoadingSceneState final : public FSMState {
 public:
  explicit LoadingSceneState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override {}

  GameManager* target = nullptr;
};

/// The level's set-up and its lead-in.
class GameManager::BeforGamingState final : public FSMState {
 public:
  explicit BeforGamingState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  GameManager* target = nullptr;
};

/// The level's time line of waves: spawns at their nominal times, waves that wait for a clear field
/// or join the running group, and the win and the loss.
class GameManager::GamingState final : public FSMState {
 public:
  explicit GamingState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  /// Spawns one item: a special spawn counts as a death at once, an enemy goes to the registry with
  /// its kind's record.
  void ProductAnEnemy(const ItemData& data);
  void GameWin();
  /// Offered for the wave logic; the time line decides by the registry's count instead.
  bool CheckWaveOver() const;
  void TotalDeathCountAdd() { ++totalDeathCount; }

  GameManager* target = nullptr;
  std::vector<ItemData> currItemData;
  int currWaveCount = 1;
  int totalWaveCount = 0;
  int currItemCount = 0;
  int totalItemCount = 0;
  int comboTotalEnemyCount = 0;
  int totalDeathCount = 0;
  int baseCount = 0;
  float productInvoke = 0;
  std::vector<EnemyData> enemyInfos;
  bool isSetLevelEnd = false;
  float waitTime = 0;

 private:
  void PruductNextItem();
  void NextWave();
  /// The last wave is over and the field is clear.
  void Won();
  void LoadWave(int wave);
};

/// A moment after the win or the loss, before the settlement.
class GameManager::GameEndState final : public FSMState {
 public:
  explicit GameEndState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  GameManager* target = nullptr;
  float invkeTimer = 0;
};

/// The settlement screen is open; its buttons leave.
class GameManager::SettlementState final : public FSMState {
 public:
  explicit SettlementState(GameManager* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override {}

  GameManager* target = nullptr;
};

}  // namespace holdout
