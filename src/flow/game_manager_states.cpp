#include "flow/game_manager_states.h"

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/vey_recorder.h"
#include "enemies/enemy_manager.h"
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

void GameManager::BeforeStartState::DoUpdate() { fsm->PerformTransition(Transition::S_InitComplete); }

GameManager::MainSceneState::MainSceneState(GameManager* owner) : target(owner) {
  stateID = StateID::S_MainScene;
}

void GameManager::MainSceneState::ShowTitle() {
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
  data->isChoosingSpecialLevel = false;
  data->currChooseLevel = 1;
  hasSet = true;
  data->SelfData().ChooseWeapon = 1;
  data->SaveUserDataList();
  data->SetPlayerWeaponList(1);
  ReplayManager::Instance()->Init();
  target->ChangeScene(SceneIndex::LoadingScene);
}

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
  Entered("BeforGamingState");
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  if (!level) return;
  audio->ChangeBGM(std::string(AudioName::GameSceneBaseName) + level->SceneID +
                   std::string(AudioName::GameSceneEndName));
  const std::string ambience = std::string(AudioName::BGAStartName) + level->Ambient;
  if (ambience == AudioName::BGAStartName) return;
  audio->ChangeBGA(ambience);
  if (Contains(ambience, "Rain")) audio->ChangeBGA2(ambience + "_2");
}

void GameManager::BeforGamingState::DoUpdate() {
  target->gameTime += Time::DeltaTime();
  ReplayManager* replay = ReplayManager::Instance();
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
  scene->Init();
  EnemyManager* enemies = EnemyManager::Instance();
  if (!enemies) return;
  if (!enemies->isInit) enemies->Init();
  SurvivorMananger* survivors = SurvivorMananger::Instance();
  if (!survivors) return;
  if (!survivors->isInit) survivors->Init();
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
  const float lead = level ? level->TimeBeforeStart : 0;
  if (target->gameTime >= lead) {
    target->gameBaseTime += lead;
    fsm->PerformTransition(Transition::S_GameSceneInitComplete);
  }
}

GameManager::GamingState::GamingState(GameManager* owner) : target(owner) { stateID = StateID::S_Gaming; }

void GameManager::GamingState::DoBeforeEntering() { Entered("GamingState"); }

void GameManager::GamingState::DoUpdate() { target->gameTime += Time::DeltaTime(); }

GameManager::GameEndState::GameEndState(GameManager* owner) : target(owner) { stateID = StateID::S_GameEnd; }

void GameManager::GameEndState::DoBeforeEntering() {
  Entered("GameEndState");
  invkeTimer = 0;
}

void GameManager::GameEndState::DoUpdate() {
  constexpr float kAfterLoss = 2;
  invkeTimer += Time::DeltaTime();
  target->userFaultBefore = !target->isWin;
  const LevelData* level = GameDataManager::Instance()->CurrLevelData();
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
  if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->UpdateMinHP();
  if (GameUIManager* hud = GameUIManager::Instance()) hud->OnSettlementEnter();
}

void GameManager::SettlementState::CheckBackToMain() {
  fsm->PerformTransition(Transition::S_BackToMainScene);
}

}  // namespace holdout
