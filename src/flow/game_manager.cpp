/*
 * Boots the game, then runs its flow as a state machine. Start launches a routine that prepares
 * the services and game data over several frames, builds the machine last and only then raises
 * `readyToWork`, which lets Update step the current state. From there ChangeScene pairs flow
 * transitions with scene loads, while spawns, deaths and wins are passed on to the gaming state,
 * whose counters they share. The win's slow motion runs beside the machine as a routine of its own
 * and outlives the state that started it.
 */
#include "flow/game_manager.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager_states.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/my_pool_manager.h"
#include "framework/qeth_debug.h"
#include "menus/resource_loading.h"
#include "menus/ui_manager.h"
#include "physics/physics.h"
#include "resources/resources.h"
#include "scene/log.h"
#include "scene/random.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

constexpr const char* kLayerMatrixPath = "Physics/Layers.json";

}  // namespace
namespace {

constexpr int kStartSteps = 9;

// Seconds as a plain decimal with up to seven significant digits: no exponent, however small.
std::string PlainSeconds(double seconds) {
  // Zero has no logarithm, so it must leave before the next line.
  if (seconds <= 0) return "0";
  // For 0.0123 the magnitude is -2, which gives 8 decimals and "0.01230000", trimmed below to
  // "0.0123".
  const int magnitude = static_cast<int>(std::floor(std::log10(seconds)));
  const int decimals = std::max(0, 6 - magnitude);
  std::string text = fmt::format("{:.{}f}", seconds, decimals);
  // Zeros are cut only behind a decimal point; those of a whole number such as 12345670 belong to
  // its value.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

ResourceLoading* BootScreen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->ResourceLoadingMenu.Get() : nullptr;
}

// Without a boot screen the call does nothing, so the boot doesn't depend on the menus being
// there.
void SetBootBar(int now) {
  if (ResourceLoading* screen = BootScreen()) screen->SetSliderImage(now, kStartSteps);
}

}  // namespace

void GameManager::Describe(Schema<GameManager>&) {}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::AwakeSingleton() {
  Time::SetTargetFrameRate(DataManager::TargetFrameRate);
  // The world's layers are content, read once for the process with the game's other settings.
  const std::optional<std::string> layers = Resources::ReadText(kLayerMatrixPath);
  if (!layers || !Physics::LoadLayerMatrix(*layers))
    Log::Fault(fmt::format("no layer matrix in {}", kLayerMatrixPath));
}

void GameManager::Start() {
  // A copy brought by a reloaded main scene is on its way out; the boot ran once, on the first one.
  if (GetInstance() != this) return;
  // The seed is set before the boot routine starts, so random numbers drawn during the boot
  // already follow it.
  if (GameDataManager* data = GameDataManager::Instance())
    Random::InitState(static_cast<uint32_t>(data->GetRandomSeed()));
  Time::SetScreenNeverSleeps(true);
  // The boot screen is asked for first because the routine's steps write to its bar.
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::ResourceLoadingMenu, true);
  StartRoutine(StartInit(), "StartInit");
}

void GameManager::Update() {
  // The states don't exist until InitFSM has run, so nothing is stepped before the boot is
  // through.
  if (!readyToWork) return;
  if (FSMState* state = fsm.CurrentState()) state->DoUpdate();
}

// Callers leave StartInit right after this, so the machine is never built and `readyToWork` isn't
// raised by the boot while the program closes.
void GameManager::FailStart(const std::string& line) {
  // The data store has written the line already; the boot screen shows it until the window closes.
  if (ResourceLoading* screen = BootScreen()) screen->SetSliderText(line);
  Engine::Get().Quit(1);
}

// Each step but the last ends by waiting for the next frame, which lets the bar be drawn between
// steps. The three steps that can fail end the boot at once, before later steps use what they
// should have read.
Routine GameManager::StartInit() {
  int nowCount = 0;
  std::string s;
  double startTime = 0;
  double endTime = 0;
  // Works on the routine's own variables, which live on across the waits. Set `startTime` before a
  // step and call this right after it; the call also advances the count that the bar shows.
  const auto note = [&](std::string_view label) {
    endTime = Time::RealtimeSinceStartup();
    ++nowCount;
    s += std::string(label) + PlainSeconds(endTime - startTime) + "/n";
  };
  GameDataManager* data = GameDataManager::Instance();

  startTime = Time::RealtimeSinceStartup();
  if (MyAudioManager* audio = MyAudioManager::Instance()) audio->Init();
  note("MyAudioManager Init use : ");
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  MyPoolManager::Instance().Init();
  note("MyPoolManager Init use : ");
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  const bool cfgRead = data->LoadEngineCfg();
  note("GameDataManager InitGameData use : ");
  if (!cfgRead) co_return FailStart(data->StartupError());
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  data->InitPlayerData();
  note("GameDataManager InitPlayerData use : ");
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  const bool levelsRead = data->InitLevelData();
  note("GameDataManager InitLevelData use : ");
  if (!levelsRead) co_return FailStart(data->StartupError());
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  const bool weaponsRead = data->InitWeaponData();
  note("GameDataManager InitWeaponData use : ");
  if (!weaponsRead) co_return FailStart(data->StartupError());
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  data->InitEnemyData();
  note("GameDataManager InitEnemyData use : ");
  SetBootBar(nowCount);
  co_await NextFrame();

  startTime = Time::RealtimeSinceStartup();
  data->Init();
  note("GameDataManager Init use : ");
  SetBootBar(nowCount);
  co_await NextFrame();

  // The step's first entry measures from the start of step 8: the clips load with the level later.
  note("MyAudioManager LoadAudioClipsAt use : ");
  startTime = Time::RealtimeSinceStartup();
  InitFSM();
  note("InitFSM use : ");
  SetBootBar(nowCount);
  startTimings = s;
  if (ResourceLoading* screen = BootScreen()) screen->SetSliderText(s);
  // Raised last, once the machine has its states and has started; a later frame's Update takes
  // over from here.
  readyToWork = true;
}

void GameManager::InitFSM() {
  // A fresh machine comes first, so that on a repeated call the old one no longer points to states
  // which the next lines destroy. The machine is given plain pointers; this object owns the
  // states.
  fsm = FSNSystem();
  beforeStartState = std::make_unique<BeforeStartState>(this);
  mainSceneState = std::make_unique<MainSceneState>(this);
  loadingSceneState = std::make_unique<LoadingSceneState>(this);
  beforGamingState = std::make_unique<BeforGamingState>(this);
  gamingState = std::make_unique<GamingState>(this);
  gameEndState = std::make_unique<GameEndState>(this);
  settlementState = std::make_unique<SettlementState>(this);

  beforeStartState->AddTransition(Transition::S_InitComplete, StateID::S_MainScene);
  mainSceneState->AddTransition(Transition::S_StartPlay, StateID::S_LoadingScene);
  loadingSceneState->AddTransition(Transition::S_EnterGameScene, StateID::S_BeforGaming);
  // A level that cannot load goes back to the menus, and the flow must go with it.
  loadingSceneState->AddTransition(Transition::S_BackToMainScene, StateID::S_MainScene);
  beforGamingState->AddTransition(Transition::S_GameSceneInitComplete, StateID::S_Gaming);
  gamingState->AddTransition(Transition::S_GameComplete, StateID::S_GameEnd);
  gameEndState->AddTransition(Transition::S_StartSettlement, StateID::S_Settlement);
  // A level can be left for the menus or started anew from the lead-in, from play, from the end or
  // from the settlement, so these four share both exits.
  for (FSMState* level : std::initializer_list<FSMState*>{beforGamingState.get(), gamingState.get(),
                                                          gameEndState.get(), settlementState.get()}) {
    level->AddTransition(Transition::S_BackToMainScene, StateID::S_MainScene);
    level->AddTransition(Transition::S_StartPlay, StateID::S_LoadingScene);
  }

  fsm.AddState(beforeStartState.get());
  fsm.AddState(mainSceneState.get());
  fsm.AddState(loadingSceneState.get());
  fsm.AddState(beforGamingState.get());
  fsm.AddState(gamingState.get());
  fsm.AddState(gameEndState.get());
  fsm.AddState(settlementState.get());
  // The first state only passes the flow on to the main scene at its first update.
  fsm.Start(StateID::S_BeforeStart);
}

void GameManager::ChangeScene(SceneIndex index) {
  // The load starts even when the machine refuses the transition, which it logs.
  switch (index) {
    case SceneIndex::MainScene:
      // A replay ends with its level.
      if (ReplayManager* replay = ReplayManager::GetInstance(); replay && GlobalManager::Instance()->IsReplay)
        replay->ReplayEnd();
      // The flow moves before the load begins, so the main scene state must cope with menus that
      // aren't there yet.
      fsm.PerformTransition(Transition::S_BackToMainScene);
      Engine::Get().LoadScene(static_cast<int>(SceneIndex::MainScene));
      break;
    case SceneIndex::LoadingScene:
      fsm.PerformTransition(Transition::S_StartPlay);
      Engine::Get().LoadScene(static_cast<int>(SceneIndex::LoadingScene));
      break;
    // Here only the flow moves on; no scene load is asked for.
    case SceneIndex::GameScene:
      fsm.PerformTransition(Transition::S_EnterGameScene);
      break;
  }
}

bool GameManager::GameEnd() const {
  const FSMState* state = fsm.CurrentState();
  return state && state->ID() == StateID::S_GameEnd;
}

bool GameManager::Gaming() const {
  const FSMState* state = fsm.CurrentState();
  return state && state->ID() == StateID::S_Gaming;
}

void GameManager::ProductEnemy(const ItemData& data) { gamingState->ProductAnEnemy(data); }

void GameManager::StopProductEnemy() {
  // Outside play there is no running level to end, and a second boss death after the win changes
  // nothing.
  if (!Gaming()) return;
  CheckSlow();
  if (EnemyManager* enemies = EnemyManager::Instance()) enemies->RemoveAllEnemyProductors();
  // From its next update the gaming state stops spawning, damages what is left and wins once the
  // field is empty.
  gamingState->isSetLevelEnd = true;
}

// Deaths after the level has ended must not change its tally.
void GameManager::EnemyDeath() {
  if (Gaming()) ++gamingState->totalDeathCount;
}

void GameManager::GameWin() { gamingState->GameWin(); }

// The gaming check means a win has to call this before it performs its transition out of play.
void GameManager::CheckSlow() {
  if (!Gaming()) return;
  isSlowing = true;
  StartRoutine(Slow(), "Slow");
}

Routine GameManager::Slow() {
  constexpr float kDownStep = 0.05f;
  constexpr float kUpStep = 0.02f;
  constexpr float kHold = 2;
  constexpr float kEase = 0.45f;
  constexpr float kClose = 0.05f;
  float targetTimeScale = 0.3f;
  float startTImeScale = 1;
  float currTimeScale = startTImeScale;
  // It belongs to the level that won: once its scene is gone it stops, with time running normally.
  const Ref<GameSceneManager> scene(GameSceneManager::Instance());
  // With no scene at the start there is none to lose, and the routine runs to its end.
  const auto sceneGone = [scene, hadScene = static_cast<bool>(scene)] { return hadScene && !scene; };
  // A paused game keeps its time scale of 0; the easing goes on underneath.
  const auto setScale = [](float scale) {
    const GameUIManager* hud = GameUIManager::Instance();
    if (!hud || !hud->isPause) Time::SetTimeScale(scale);
  };

  // Waits on real time, cut short when the scene goes.
  const auto realWait = [sceneGone](float seconds) {
    // Game time would stretch the waits by the very slowdown being applied, so the deadline is set
    // in real time.
    const double end = Time::RealtimeSinceStartup() + seconds;
    return Until([sceneGone, end] { return sceneGone() || Time::RealtimeSinceStartup() >= end; });
  };

  // Each step covers 45% of the remaining way: 1, 0.685, 0.512, 0.416, 0.364, 0.335. After five
  // steps the gap is under 0.05 and the loop ends; stepping alone would approach 0.3 without
  // reaching it.
  while (!sceneGone() && std::abs(currTimeScale - targetTimeScale) > kClose) {
    currTimeScale += (targetTimeScale - currTimeScale) * kEase;
    setScale(currTimeScale);
    co_await realWait(kDownStep);
  }
  if (!sceneGone()) {
    setScale(targetTimeScale);
    co_await realWait(kHold);
  }
  // The way back starts from the last eased value, about 0.335, and again takes five steps, with
  // shorter waits.
  targetTimeScale = startTImeScale;
  while (!sceneGone() && std::abs(currTimeScale - targetTimeScale) > kClose) {
    currTimeScale += (targetTimeScale - currTimeScale) * kEase;
    setScale(currTimeScale);
    co_await realWait(kUpStep);
  }
  // A scene that is gone gets the normal scale whatever the pause flag says, so the next one can't
  // inherit the slowdown. In a living scene a pause still keeps its 0.
  if (sceneGone())
    Time::SetTimeScale(1);
  else
    setScale(1);
  isSlowing = false;
}

}  // namespace holdout
