/*
 * Registers the framework's component classes, and one from world/, under string names in a single
 * function. The includes above supply the class definitions that the registration template is
 * instantiated with.
 */
#include "framework/framework_components.h"

#include "framework/c_arrow_lock_at.h"
#include "framework/can_findin_camera.h"
#include "framework/game_resources_manager.h"
#include "framework/ghost_sprite.h"
#include "framework/localization_manager.h"
#include "framework/lock_rotation.h"
#include "framework/move_with.h"
#include "framework/particles_base.h"
#include "framework/particles_manager.h"
#include "framework/rota_self.h"
#include "framework/vibration.h"
#include "framework/vibration_demo.h"
#include "scene/schema.h"
#include "world/scene_object_base.h"

namespace holdout {

void RegisterFrameworkComponents() {
  ComponentTypes::Register<GameResourcesManager>("GameResourcesManager");
  ComponentTypes::Register<LocalizationText>("LocalizationText");
  ComponentTypes::Register<ParticlesManager>("ParticlesManager");
  // The spelling is part of the key, so content that names this type has to write it in exactly
  // this way.
  ComponentTypes::Register<AutoDestoryPar>("AutoDestoryPar");
  ComponentTypes::Register<BloodPar>("BloodPar");
  ComponentTypes::Register<DustPar>("DustPar");
  ComponentTypes::Register<BGBlood>("BGBlood");
  ComponentTypes::Register<Vibration>("Vibration");
  ComponentTypes::Register<VibrationDemo>("VibrationDemo");
  ComponentTypes::Register<GhostSprite>("GhostSprite");
  // GhostSprite adds this component to its copies directly in code, which needs no name; the entry
  // here lets content name it as well.
  ComponentTypes::Register<FadInOutSprite>("FadInOutSprite");
  ComponentTypes::Register<MoveWith>("MoveWith");
  ComponentTypes::Register<MoveWithLeap>("MoveWithLeap");
  ComponentTypes::Register<MoveWithReality>("MoveWithReality");
  ComponentTypes::Register<CArrowLockAt>("CArrowLockAt");
  ComponentTypes::Register<CanFindinCamera>("CanFindinCamera");
  ComponentTypes::Register<LockRotation>("LockRotation");
  ComponentTypes::Register<RotaSelf>("RotaSelf");
  ComponentTypes::Register<SceneObjectBase>("SceneObjectBase");
}

}  // namespace holdout
