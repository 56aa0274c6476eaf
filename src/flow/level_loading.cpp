/*
 * Runs the loading scene as a chain of coroutine stages joined by flags. Update starts the enemy
 * stage once; each stage ends by raising its flag, which Update clears as it starts the next:
 * level, survivor, music, then the asynchronous scene load. The preload stages raise baseProcess,
 * and Update eases the shown bar toward that sum plus the scene load's part. The game scene is let
 * in by the shown bar, not directly by the load's own progress.
 */
#include "flow/level_loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game_data_manager.h"
#include "enemies/enemy_productor.h"
#include "flow/game_manager.h"
#include "flow/level_loading_view.h"
#include "flow/loading_blood_par.h"
#include "framework/audio_name.h"
#include "framework/game_resources_manager.h"
#include "framework/my_audio_manager.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

// Closer than this to its target, the bar snaps to it.
constexpr float kSnap = 0.01f;

}  // namespace

void LevelLoading::Describe(Schema<LevelLoading>& schema) {
  schema.Field("loadingSpeed", &LevelLoading::loadingSpeed);
}

void LevelLoadingView::Describe(Schema<LevelLoadingView>& schema) {
  schema.Field("SliderItem", &LevelLoadingView::SliderItem);
}

void LevelLoading::Init() {
  if (hasInit) return;
  view = GetComponent<LevelLoadingView>();
  if (view) view->InitView();
}

float LevelLoading::Process() const { return shownProcess; }

void LevelLoading::SetProcess(float value) {
  // The value is stored even without a bar, because Update's easing and the activation test read
  // it from here.
  shownProcess = value;
  if (view && view->SliderItem) view->SliderItem->process = value;
}

void LevelLoading::Abandon(const char* what) {
  // Only the first failure changes the scene; from then on Update returns at once, so no further
  // stage is started.
  if (abandoned) return;
  abandoned = true;
  const GameDataManager* data = GameDataManager::Instance();
  Log::Error(std::string("level ") + std::to_string(data ? data->currChooseLevel : 0) + ": its " + what +
             " did not load; back to the main scene");
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
}

void LevelLoading::Start() {
  // Init comes first so that the view is there when SetProcess(0) empties the bar.
  Init();
  operation = nullptr;
  if (MyAudioManager* audio = MyAudioManager::Instance()) audio->ChangeBGM(std::string(AudioName::Loading));
  SetProcess(0);
}

void LevelLoading::Update() {
  if (abandoned) return;  // the main scene is on its way
  GameResourcesManager* resources = GameResourcesManager::Instance();
  if (!hasStart) {
    hasStart = true;
    // A level without an enemy list counts as an empty one. The loop below walks a copy because it
    // appends to enemyList itself; kinds already listed are skipped, and the added kinds are not
    // expanded in turn.
    enemyList = GameDataManager::Instance()->GetLevelEnemyList().value_or(std::vector<int>{});
    // What the timed spawners will spawn is read now too, so that no frame of play waits for it.
    for (const int kind : std::vector<int>(enemyList))
      for (const int produced : EnemyProductor::ProducedKinds(kind))
        if (std::find(enemyList.begin(), enemyList.end(), produced) == enemyList.end())
          enemyList.push_back(produced);
    // Enemy assets are stored without a null check here, unlike the level and the survivor, whose
    // absence abandons the loading.
    StartRoutine(LoadResouces<int>(
        kEnemyShare, [resources, list = enemyList] { return resources->RequestEnemyLoad(list); },
        [resources](int kind, std::shared_ptr<Template> asset) {
          resources->SetEnemyGo(kind, std::move(asset));
        },
        [this] { hasEnemyLoadEnd = true; }, enemyList));
  }
  if (hasEnemyLoadEnd) {
    // Clearing the flag before starting the next stage makes this branch run once; left set, it
    // would start the stage again every frame.
    hasEnemyLoadEnd = false;
    StartRoutine(LoadResouces(
        kLevelShare, [resources] { return resources->RequestLevelLoad(); },
        [this, resources](std::shared_ptr<Template> asset) {
          if (!asset) Abandon("template");
          resources->SetLevelGo(std::move(asset));
        },
        [this] { hasLoadLevelEnd = true; }));
  }
  if (hasLoadLevelEnd) {
    hasLoadLevelEnd = false;
    StartRoutine(LoadResouces(
        kSurvivorShare, [resources] { return resources->RequestSurvivorLoad(); },
        [this, resources](std::shared_ptr<Template> asset) {
          if (!asset) Abandon("survivor");
          resources->SetSurvivorGo(std::move(asset));
        },
        [this] { hasLoadSurvivorEnd = true; }));
  }
  if (hasLoadSurvivorEnd) {
    hasLoadSurvivorEnd = false;
    StartRoutine(LoadBGM(
        kMusicShare, [] { MyAudioManager::Instance()->LoadBGM(); }, [this] { hasLoadBGMEnd = true; }));
  }
  if (hasLoadBGMEnd) {
    hasLoadBGMEnd = false;
    // The scene load starts last, when the preloads have brought baseProcess to about 0.7 (0.2 +
    // 0.25 + 0.1 + 0.15).
    StartRoutine(AsyncLoading());
  }

  if (operation) {
    targetValue = operation->Progress();
    // With the preloads done, a load progress of 0.9 gives a target of 0.97, just past
    // kActivateAt, while 0.89 gives 0.967 and falls short. Since the shown value is tested, the
    // bar must also have caught up.
    if (shownProcess >= kActivateAt) {
      operation->SetAllowActivation(true);
      GameManager::Instance()->ChangeScene(SceneIndex::GameScene);
    }
  }
  const float target = baseProcess + targetValue * kSceneShare;
  if (shownProcess == target) return;
  // At 0.2 with a target of 0.45, a frame of 0.02 s and speed 3 moves the bar by 6% of the gap, to
  // 0.215. The cap of 1 keeps a long frame from overshooting, and unscaled time keeps the bar
  // moving when game time is stopped.
  float next = std::lerp(shownProcess, target, std::min(Time::UnscaledDeltaTime() * loadingSpeed, 1.0f));
  // Easing covers only a part of the gap each frame, so without the snap the bar would creep
  // toward its target.
  if (std::abs(target - next) < kSnap) next = target;
  SetProcess(next);
}

Routine LevelLoading::LoadResouces(float percent, std::function<Request()> startFunc,
                                   std::function<void(std::shared_ptr<Template>)> endAction,
                                   std::function<void()> lastAction) {
  co_await EndOfFrame();
  // A null request skips endAction, yet the share is still added and lastAction still runs, so the
  // chain goes on.
  if (const Request request = startFunc()) {
    while (!request->IsDone()) co_await NextFrame();
    endAction(request->As<Template>());
  }
  baseProcess += percent;
  lastAction();
}

template <class T>
Routine LevelLoading::LoadResouces(float percent, std::function<Requests()> startFunc,
                                   std::function<void(int, std::shared_ptr<Template>)> endAction,
                                   std::function<void()> lastAction, std::vector<T>) {
  co_await EndOfFrame();
  const Requests requests = startFunc();
  // No requests means the whole share at once; this also keeps the division below from dividing by
  // zero.
  if (requests.empty()) {
    baseProcess += percent;
    lastAction();
    co_return;
  }
  const float share = percent / static_cast<float>(requests.size());
  // All requests were made together but are awaited in key order, so one that finishes early
  // counts only when its turn comes. Four requests in a share of 0.2 add 0.05 each.
  for (const auto& [key, request] : requests) {
    while (!request->IsDone()) co_await NextFrame();
    // The cast is unchecked: each requested asset must be a Template or null.
    endAction(key, std::static_pointer_cast<Template>(request->Asset()));
    baseProcess += share;
  }
  lastAction();
}

// The template's body is in this source file, so other sources can link only against the int
// version instantiated here.
template Routine LevelLoading::LoadResouces<int>(float, std::function<Requests()>,
                                                 std::function<void(int, std::shared_ptr<Template>)>,
                                                 std::function<void()>, std::vector<int>);

Routine LevelLoading::LoadBGM(float percent, std::function<void()> startAction,
                              std::function<void()> lastAction) {
  co_await EndOfFrame();
  // Nothing is awaited after startAction, so the music's share is added as soon as the call
  // returns.
  startAction();
  baseProcess += percent;
  lastAction();
}

Routine LevelLoading::AsyncLoading() {
  co_await EndOfFrame();
  operation = Engine::Get().LoadSceneAsync(static_cast<int>(SceneIndex::GameScene));
  // Activation is held back until Update allows it; otherwise the scene could come in before the
  // bar is full.
  operation->SetAllowActivation(false);
  co_await Completion(operation);
}

}  // namespace holdout
