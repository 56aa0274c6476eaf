#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class AsyncOperation;
class LevelLoadingView;
class ResourceRequest;
class Routine;
class Template;
template <class C>
class Schema;

/// The loading scene's controller: it preloads the chosen level's enemies, the level, the survivor
/// and the music one after the other, then loads the game scene and lets it in once the bar is full.
class LevelLoading final : public MenuBase {
 public:
  using Request = std::shared_ptr<ResourceRequest>;
  using Requests = std::map<int, Request>;

  /// Shares of the bar: the preloads, and the scene load's progress.
  static constexpr float kEnemyShare = 0.2f;
  static constexpr float kLevelShare = 0.25f;
  static constexpr float kSurvivorShare = 0.1f;
  static constexpr float kMusicShare = 0.15f;
  static constexpr float kSceneShare = 0.3f;
  /// The bar's progress at which the game scene may come in.
  static constexpr float kActivateAt = 0.969f;

  static void Describe(Schema<LevelLoading>& schema);

  void Init() override;
  Routine LoadResouces(float percent, std::function<Request()> startFunc,
                       std::function<void(std::shared_ptr<Template>)> endAction,
                       std::function<void()> lastAction);
  template <class T>
  Routine LoadResouces(float percent, std::function<Requests()> startFunc,
                       std::function<void(int, std::shared_ptr<Template>)> endAction,
                       std::function<void()> lastAction, std::vector<T> list);
  Routine LoadBGM(float percent, std::function<void()> startAction, std::function<void()> lastAction);
  Routine AsyncLoading();

  float BaseProcess() const { return baseProcess; }
  float Process() const;

  Ref<LevelLoadingView> view;
  float loadingSpeed = 3;
  float targetValue = 0;
  std::shared_ptr<AsyncOperation> operation;
  bool hasStart = false;
  bool hasEnemyLoadEnd = false;
  bool hasLoadLevelEnd = false;
  bool hasLoadSurvivorEnd = false;
  bool hasLoadBGMEnd = false;
  float baseProcess = 0;
  std::vector<int> enemyList;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetProcess(float value);
  /// A level or survivor that did not load: the level cannot be played, so back to the menus.
  void Abandon(const char* what);

  float shownProcess = 0;  // the bar's, kept here too for a scene without one
  bool abandoned = false;
};

}  // namespace holdout
