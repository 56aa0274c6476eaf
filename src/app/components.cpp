#include "app/components.h"

#include "animation/animation_components.h"
#include "audio/audio_components.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "enemies/enemies_components.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/level_loading.h"
#include "flow/level_loading_view.h"
#include "flow/loading_blood_par.h"
#include "framework/framework_components.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"
#include "graphics/sorting_layer.h"
#include "menus/resource_loading.h"
#include "menus/ui_manager.h"
#include "physics/physics.h"
#include "scene/schema.h"
#include "ui/ui_components.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/survivor_mananger.h"

namespace holdout {

void RegisterComponents() {
  // Content names sorting layers, so they come before anything that reads them.
  SortingLayer::Define(SortingLayers::kBackToFront);
  RegisterGraphicsComponents();
  RegisterParticleComponents();
  RegisterAudioComponents();
  RegisterAnimationComponents();
  RegisterPhysicsComponents();
  RegisterUiComponents();

  ComponentTypes::Register<GlobalManager>("GlobalManager");
  ComponentTypes::Register<ClickManager>("ClickManager");
  ComponentTypes::Register<GameManager>("GameManager");
  ComponentTypes::Register<GameDataManager>("GameDataManager");
  ComponentTypes::Register<ReplayManager>("ReplayManager");
  ComponentTypes::Register<MyAudioManager>("MyAudioManager");
  ComponentTypes::Register<AudioPart>("AudioPart");
  ComponentTypes::Register<GameSceneManager>("GameSceneManager");
  ComponentTypes::Register<LevelLoading>("LevelLoading");
  ComponentTypes::Register<LevelLoadingView>("LevelLoadingView");
  ComponentTypes::Register<LoadingBLoodPar>("LoadingBLoodPar");
  ComponentTypes::Register<UIManager>("UIManager");
  ComponentTypes::Register<SurvivorMananger>("SurvivorMananger");
  ComponentTypes::Register<GameUIManager>("GameUIManager");
  ComponentTypes::Register<ResourceLoading>("ResourceLoading");
  ComponentTypes::Register<RoutePoint>("RoutePoint");
  ComponentTypes::Register<RouteGroup>("RouteGroup");
  ComponentTypes::Register<RouteManager>("RouteManager");
  RegisterFrameworkComponents();
  RegisterEnemiesComponents();
}

}  // namespace holdout
