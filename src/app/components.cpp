/*
 * Brings component types into ComponentTypes in one call, so that content can name them. Sorting
 * layers are defined first, then the engine's modules register, then the game's. Types listed
 * singly pair a class with its content name, while the other modules do the same behind one
 * function each. RunGame calls it once the host exists and before the first scene loads, because a
 * scene can only use types that are already known.
 */
#include "app/components.h"

#include "animation/animation_components.h"
#include "audio/audio_components.h"
#include "bosses/boss_kinds_components.h"
#include "bosses/bosses_components.h"
#include "data/data_components.h"
#include "enemies/enemies_components.h"
#include "flow/flow_components.h"
#include "flow/game_manager.h"
#include "flow/game_scene_manager.h"
#include "flow/hud/hud_components.h"
#include "flow/level_loading.h"
#include "flow/level_loading_view.h"
#include "flow/loading_blood_par.h"
#include "framework/developer_components.h"
#include "framework/framework_components.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/sorting_layers.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"
#include "graphics/sorting_layer.h"
#include "menus/menu_components.h"
#include "physics/physics.h"
#include "player/player_components.h"
#include "scene/schema.h"
#include "ui/ui_components.h"
#include "world/world_components.h"
#include "zombies/zombies_components.h"

namespace holdout {

void RegisterComponents() {
  // Content names sorting layers, so they come before anything that reads them.
  SortingLayer::Define(SortingLayers::kBackToFront);
  // These six belong to the engine: drawing, particles, sound, animation, physics and interface.
  RegisterGraphicsComponents();
  RegisterParticleComponents();
  RegisterAudioComponents();
  RegisterAnimationComponents();
  RegisterPhysicsComponents();
  RegisterUiComponents();

  // The string is the key content uses, so it has to match the data letter for letter, as with the
  // capitals in "LoadingBLoodPar". Renaming a class leaves content working as long as its string
  // stays.
  ComponentTypes::Register<GlobalManager>("GlobalManager");
  ComponentTypes::Register<ClickManager>("ClickManager");
  ComponentTypes::Register<GameManager>("GameManager");
  ComponentTypes::Register<MyAudioManager>("MyAudioManager");
  ComponentTypes::Register<AudioPart>("AudioPart");
  ComponentTypes::Register<GameSceneManager>("GameSceneManager");
  ComponentTypes::Register<LevelLoading>("LevelLoading");
  ComponentTypes::Register<LevelLoadingView>("LevelLoadingView");
  ComponentTypes::Register<LoadingBLoodPar>("LoadingBLoodPar");
  RegisterFrameworkComponents();
  RegisterDeveloperComponents();
  RegisterWorldComponents();
  RegisterDataComponents();
  RegisterMenuComponents();
  RegisterHudComponents();
  RegisterFlowComponents();
  RegisterZombiesComponents();
  RegisterBossesComponents();
  RegisterBossKindsComponents();
  RegisterPlayerComponents();
  RegisterEnemiesComponents();
}

}  // namespace holdout
