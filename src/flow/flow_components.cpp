/*
 * Puts the flow's five component types into the component registry under text names, each spelled
 * as its class is, the odd capitals of `LevelVIew` included.
 */
#include "flow/flow_components.h"

#include "flow/camera_view.h"
#include "flow/level_view.h"
#include "flow/scene_trigger.h"
#include "flow/sniper_view.h"
#include "scene/schema.h"

namespace holdout {

void RegisterFlowComponents() {
  ComponentTypes::Register<LevelVIew>("LevelVIew");
  ComponentTypes::Register<SceneTrigger>("SceneTrigger");
  ComponentTypes::Register<CameraView>("CameraView");
  ComponentTypes::Register<CameraObsView>("CameraObsView");
  ComponentTypes::Register<SniperView>("SniperView");
}

}  // namespace holdout
