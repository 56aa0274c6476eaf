/*
 * Carries a level from the menus to its settlement, one state at a time. The lead-in resets the
 * manager's counters and waits for the scene's managers; play then spawns the waves along a time
 * line and decides between win and loss; the end state waits a while before the settlement opens.
 * The states share their results through the owning manager and hand on by performing transitions.
 * Since the state objects are reused from level to level, each entry has to reset what the
 * previous level left.
 */
#include "flow/game_manager_states.h"

#include <algorithm>
#include <cmath>

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/user_level_manager.h"
#include "data/vey_recorder.h"
#include "enemies/damage_type.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_part.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/time.h"
#include "text.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

void Entered(std::string_view state) { Qeth_Debug::Log("enter to state " + std::string(state)); }

}  // namespace

GameManager::BeforeStartState::BeforeStartState(GameManager* owner) : target(owner) {
  stateID = StateID::S_BeforeStart;
}

void GameManager::BeforeStartState::DoBeforeEntering() { Entered("BeforeStartState"); }

// Leaves at its first update, which comes only after the boot has finished.
void GameManager::BeforeStartState::DoUpdate() { fsm->PerformTransition(Transition::S_InitComplete); }

GameManager::MainSceneState::MainSceneState(GameManager* owner) : target(owner) {
  stateID = StateID::S_MainScene;
}

void GameManager::MainSceneState::ShowTitle() {
  // Marks the title as shown, so that DoUpdate doesn't open it again every frame.
  hasSet = true;
  Entered("MainSceneState");
  UIManager::Instance()->ChangeUI(UIIndex::MainMenu, true);
}

void GameManager::MainSceneState::DoBeforeEntering() {
  GameDataManager* data = GameDataManager::Instance();
  // Back from a level that never started, nothing else would open a screen.
  if (fsm->PreState() == StateID::S_LoadingScene) hasSet = false;
  if (!UIManager::Instance()) return;  // the main scene is still loading: the frame step shows the title
  if (!data->GetNeedStartBeignnerLevel()) {
    ShowTitle();
    return;
  }
  // A first launch goes straight into level 1 with the first pistol.
  data->BeginnerLevelEnd();
  // The level, the weapon and the replay must be set before the scene change below, because the
  // states that follow read the chosen level.
  data->isChoosingSpecialLevel = false;
  data->currChooseLevel = 1;
  // The title must not open over a launch that goes straight into play.
  hasSet = true;
  data->SelfData().ChooseWeapon = 1;
  data->SaveUserDataList();
  data->SetPlayerWeaponList(1);
  ReplayManager::Instance()->Init();
  // This asks for another transition from inside the state's own entry, so it has to stay the last
  // step.
  target->ChangeScene(SceneIndex::LoadingScene);
}

// Covers an entry made before the menus existed: the title opens in the first frame that finds
// them.
void GameManager::MainSceneState::DoUpdate() {
  if (!hasSet && UIManager::Instance()) ShowTitle();
}

GameManager::LoadingSceneState::LoadingSceneState(GameManager* owner) : target(owner) {
  stateID = StateID::S_LoadingScene;
}

void GameManager::LoadingSceneState::DoBeforeEntering() { Entered("LoadingSceneState"); }

GameManager::BeforGamingState::BeforGamingState(GameManager* owner) : target(owner) {
  stateID = StateID::S_BeforGaming;
}

void GameManager::BeforGamingState::DoBeforeEntering() {
  MyAudioManager* audio = MyAudioManager::Instance();
  audio->StopAllBGMBGA();
  target->shootCount = 0;
  target->hitCount = 0;
  target->TotalHitEnemyCount = 0;
  target->headShotCount = 0;
  target->maxComboCount = 0;
  target->hasBeHit = false;
  target->HasReturnFormGameScene = true;
  target->gameTime = 0;
  target->gameBaseTime = 0;
  // Events an earlier level never fired would otherwise go off in this one. The lists must be
  // empty before ReadLevelEvents fills them.
  target->_survivorMoveEvent.clear();
  target->_cameraMoveEvent.clear();
  target->_sceneTriggerEvent.clear();
  Entered("BeforGamingState");
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  // Without level data the counters are still reset, but no events are read and no music is
  // chosen.
  if (!level) return;
  target->ReadLevelEvents(*level);
  audio->ChangeBGM(std::string(AudioName::GameSceneBaseName) + level->SceneID +
                   std::string(AudioName::GameSceneEndName));
  const std::string ambience = std::string(AudioName::BGAStartName) + level->Ambient;
  // A bare prefix means the level names no ambience, so there is no track to ask for.
  if (ambience == AudioName::BGAStartName) return;
  audio->ChangeBGA(ambience);
  // Rain is layered from two tracks: a level whose ambience is "HeavyRain" also gets the one
  // ending in "HeavyRain_2".
  if (Contains(ambience, "Rain")) audio->ChangeBGA2(ambience + "_2");
}

// Each manager that is still absent ends the frame's work, and the next frame tries again. The
// time runs on meanwhile, so a slow scene uses up part of the lead-in. The scene is set up before
// the enemies, and the enemies before the survivors.
void GameManager::BeforGamingState::DoUpdate() {
  target->gameTime += Time::DeltaTime();
  ReplayManager* replay = ReplayManager::Instance();
  // Holds for the first frame only. A replay isn't reported as a level start, since nobody is
  // playing it.
  if (!replay->IsStartPlay()) {
    replay->StartPlay();
    const GlobalManager* global = GlobalManager::Instance();
    if (!global->IsReplay)
      VeyRecorder::LevelInfoEvent(GameDataManager::Instance()->currChooseLevel, LevelStatus::LevelState_start,
                                  0, 0, 0, 0, 0, static_cast<int>(global->f_FPS), "");
  }
  // The game scene's managers appear once it has activated.
  GameSceneManager* scene = GameSceneManager::Instance();
  if (!scene) return;
  // This is called in every frame of the lead-in, whereas the two managers below are guarded by
  // their own flags.
  scene->Init();
  if (fsm->CurrentState() != this) return;  // the level could not be mounted and the flow has left
  EnemyManager* enemies = EnemyManager::Instance();
  if (!enemies) return;
  if (!enemies->isInit) enemies->Init();
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  if (!survivors) return;
  if (!survivors->isInit) survivors->Init();
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  const float lead = level ? level->TimeBeforeStart : 0;
  if (target->gameTime >= lead) {
    // The lead itself is added, not the time reached. With a lead of 3 and a frame that lands on
    // 3.02, the base is 3, so the first item is already due when play begins.
    target->gameBaseTime += lead;
    fsm->PerformTransition(Transition::S_GameSceneInitComplete);
  }
  // Events due at once fire through the lead-in, its last frame included.
  target->RunCameraMoveEvents(true);
  target->RunSceneTriggerEvents(true);
}

GameManager::GamingState::GamingState(GameManager* owner) : target(owner) { stateID = StateID::S_Gaming; }

// Waves count from 1. The items are copied, and `totalWaveCount` must be set before the call
// because it bounds the lookup.
void GameManager::GamingState::LoadWave(int wave) {
  const GameDataManager* data = GameDataManager::Instance();
  // A level without waves has no wave 1: an empty one stands in, and the time line ends it.
  const WaveData* found = wave <= totalWaveCount ? data->GetWaveData(data->currChooseLevel, wave) : nullptr;
  currItemData = found ? found->Items : std::vector<ItemData>{};
  totalItemCount = static_cast<int>(currItemData.size());
}

void GameManager::GamingState::DoBeforeEntering() {
  Entered("GamingState");
  currItemCount = 0;
  waitTime = 0;
  isSetLevelEnd = false;
  totalDeathCount = 0;
  baseCount = 0;
  // No gap precedes the first item, so it is due as soon as play starts.
  productInvoke = 0;
  currWaveCount = 1;
  const GameDataManager* data = GameDataManager::Instance();
  enemyInfos = data->GetEnemyData();
  totalWaveCount = data->GetTotalWaveCount(data->currChooseLevel);
  LoadWave(currWaveCount);
  comboTotalEnemyCount = totalItemCount;
}

void GameManager::GamingState::DoUpdate() {
  constexpr float kLevelEndDamage = 10000;
  target->gameTime += Time::DeltaTime();
  EnemyManager* enemies = EnemyManager::Instance();
  GameUIManager* hud = GameUIManager::Instance();

  if (isSetLevelEnd) {
    // The damage is repeated every frame until no enemy is counted, and only then is the level
    // won. The return below keeps spawns, events and the loss check out of this phase.
    if (enemies && enemies->EnemyCount() > 0)
      enemies->SendDamageToAllEnemy(kLevelEndDamage, DamageType::buttle);
    else
      GameWin();
    return;
  }

  if (hud) {
    // An empty group has nothing left to kill.
    const float left = comboTotalEnemyCount > 0 ? static_cast<float>(comboTotalEnemyCount - totalDeathCount) /
                                                      static_cast<float>(comboTotalEnemyCount)
                                                : 0.0f;
    // The bar shows the share of the group still to be killed: 5 deaths out of 20 leave 0.75.
    hud->SetGameWaveSlider(currWaveCount, left);
  }

  // An item is due at the base time plus the previous item's gap plus all time spent waiting for a
  // clear field. In a replay the recording does the spawning, so the time line stands still.
  if (!GlobalManager::Instance()->IsReplay &&
      target->gameTime >= productInvoke + target->gameBaseTime + waitTime) {
    // At most one item is handled per frame, even when several are overdue.
    if (currItemCount < totalItemCount)
      PruductNextItem();
    else
      NextWave();
  }

  target->RunSurvivorMoveEvents();
  target->RunCameraMoveEvents(false);
  target->RunSceneTriggerEvents(false);

  SurvivorMananger* survivors = SurvivorMananger::Instance();
  // A manager that isn't there is no loss; only one that counts no survivors is.
  if (survivors && survivors->SurvivorsCount() == 0) {
    Qeth_Debug::Log("you got death!");
    target->isWin = false;
    const GameDataManager* data = GameDataManager::Instance();
    if (UserLevelManager* assessment = UserLevelManager::Instance())
      assessment->SendHotPointData(data->currChooseLevel, static_cast<int>(std::lrint(target->gameTime)),
                                   enemies ? enemies->TotalDeathEnemyCount : 0);
    if (hud) hud->GameLost();
    fsm->PerformTransition(Transition::S_GameComplete);
  }
}

void GameManager::GamingState::PruductNextItem() {
  const ItemData item = currItemData[static_cast<size_t>(currItemCount)];
  ++currItemCount;
  // The old gap joins the base before the new one replaces it. From a base of 3 with gaps of 2 and
  // 3, the items come at 3, 5 and 8. Adding gaps instead of reading the clock keeps late frames
  // from piling up. The last item's gap delays the next wave.
  target->gameBaseTime += productInvoke;
  productInvoke = item.timeToNext;
  ProductAnEnemy(item);
}

// Runs when the time line is due but the wave has no items left. A wave marked `needWait` holds
// the line until the field is clear; otherwise the next wave joins the current group at once, and
// only the last wave waits for its enemies.
void GameManager::GamingState::NextWave() {
  const GameDataManager* data = GameDataManager::Instance();
  EnemyManager* enemies = EnemyManager::Instance();
  GameUIManager* hud = GameUIManager::Instance();
  const int left = enemies ? enemies->EnemyCount() : 0;
  const bool last = currWaveCount >= totalWaveCount;
  const WaveData* wave =
      currWaveCount <= totalWaveCount ? data->GetWaveData(data->currChooseLevel, currWaveCount) : nullptr;

  if (wave && wave->needWait) {
    // The waiting time is never taken back during the level: 4 seconds spent here move the
    // following items back by 4.
    if (left > 0) {
      // The time line stays due, so this runs again each frame until the field is clear.
      waitTime += Time::DeltaTime();
      return;
    }
    if (enemies) enemies->ResetEnemyCountInWave();
    if (last) {
      if (hud) hud->SetGameWaveSliderUsed(currWaveCount);
      Won();
      return;
    }
    // A cleared wave closes its group, so the deaths count from zero against the new wave alone.
    totalDeathCount = 0;
    if (hud) hud->SetGameWaveSliderUsed(currWaveCount);
    ++currWaveCount;
    if (hud) hud->NextWave(currWaveCount);
    LoadWave(currWaveCount);
    comboTotalEnemyCount = totalItemCount;
    // The last gap stays in `productInvoke` and so runs once more: with a gap of 5, the new wave's
    // first item comes about 5 seconds after the field was found clear.
    target->gameBaseTime += productInvoke;
    baseCount = 0;
    currItemCount = 0;
    Qeth_Debug::Log("next wave need wait:" + std::to_string(currWaveCount));
    return;
  }

  if (last) {
    // With enemies left nothing changes, so the check repeats each frame until the last one is
    // gone.
    if (left == 0) Won();
    return;
  }
  baseCount = totalItemCount;
  ++currWaveCount;
  if (hud) {
    hud->SetGameWaveSliderCombo(currWaveCount);
    hud->NextWave(currWaveCount);
  }
  LoadWave(currWaveCount);
  // Base time and gap are left alone, so the line is still due and the new wave's first item
  // follows in the next frame.
  currItemCount = 0;
  // The group grows and keeps its deaths: 4 killed out of 10, joined by 15 more, leaves 21 of 25
  // on the bar.
  comboTotalEnemyCount += totalItemCount;
  Qeth_Debug::Log("next wave neednt wait:" + std::to_string(currWaveCount));
}

void GameManager::GamingState::Won() {
  Qeth_Debug::Log("you got Win!");
  if (GameUIManager* hud = GameUIManager::Instance()) hud->GameWin();
  GameWin();
}

bool GameManager::GamingState::CheckWaveOver() const {
  return totalDeathCount >= comboTotalEnemyCount && currItemCount >= totalItemCount;
}

void GameManager::GamingState::ProductAnEnemy(const ItemData& data) {
  EnemyManager* enemies = EnemyManager::Instance();
  // Without a record of its own, an item is set up from the record's defaults.
  EnemyData record;
  // An item of negative type belongs to the wave's total but is counted dead at once, or the
  // group's bar could never empty. It is still passed to the enemy manager below.
  if (data.type < 0) {
    ++totalDeathCount;
    if (enemies) enemies->SpecialEnemyDeath();
  } else if (enemyInfos.empty()) {
    Qeth_Debug::LogError("havent set enemy info!");
  } else {
    // The search runs from the back, so the later of two records for one type wins.
    const auto found = std::find_if(enemyInfos.rbegin(), enemyInfos.rend(),
                                    [&data](const EnemyData& info) { return info.type == data.type; });
    if (found == enemyInfos.rend()) {
      Qeth_Debug::LogError("cant set enemy type :!" + std::to_string(data.type));
      // An unknown type is logged and borrows the first record, so the wave still gets its enemy.
      record = enemyInfos.front();
    } else {
      record = *found;
    }
  }
  // The item is recorded before it is spawned, whatever record was found for it.
  ReplayManager::Instance()->SetZombieBorn(data);
  if (enemies) enemies->ProductEnemy(data, record);
}

void GameManager::GamingState::GameWin() {
  // The end state reads this to choose its wait, so it is set before the transition. The slow
  // motion must also be asked for first, as it starts only while the machine is still in play.
  target->isWin = true;
  ReplayManager::Instance()->SetGameWin();
  target->CheckSlow();
  fsm->PerformTransition(Transition::S_GameComplete);
}

GameManager::GameEndState::GameEndState(GameManager* owner) : target(owner) { stateID = StateID::S_GameEnd; }

void GameManager::GameEndState::DoBeforeEntering() {
  Entered("GameEndState");
  invkeTimer = 0;
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->GetWin();
}

void GameManager::GameEndState::DoUpdate() {
  constexpr float kAfterLoss = 2;
  invkeTimer += Time::DeltaTime();
  target->userFaultBefore = !target->isWin;
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  // A win waits as long as the level says, or not at all without level data; a loss waits 2
  // seconds.
  const float wait = target->isWin ? (level ? level->TimeAfterEnd : 0) : kAfterLoss;
  if (invkeTimer < wait) return;
  invkeTimer = 0;
  MyAudioManager* audio = MyAudioManager::Instance();
  audio->ChangeBGM("");
  audio->ChangeBGA("");
  fsm->PerformTransition(Transition::S_StartSettlement);
}

GameManager::SettlementState::SettlementState(GameManager* owner) : target(owner) {
  stateID = StateID::S_Settlement;
}

void GameManager::SettlementState::DoBeforeEntering() {
  Entered("SettlementState");
  // The survivors' lowest health is brought up to date before the settlement screen opens.
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->UpdateMinHP();
  if (GameUIManager* hud = GameUIManager::Instance()) hud->OnSettlementEnter();
}

}  // namespace holdout
