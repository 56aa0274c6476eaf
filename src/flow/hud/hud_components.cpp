/*
 * Binds each HUD component class to the string name under which ComponentTypes knows it, in one
 * call.
 */
#include "flow/hud/hud_components.h"

#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/game_wave_slider_item.h"
#include "flow/hud/info_menu_view.h"
#include "flow/hud/scroll_circle.h"
#include "flow/hud/settlement_item.h"
#include "flow/hud/ui_touch_bar.h"
#include "flow/hud/up_pos_follow.h"
#include "scene/schema.h"

namespace holdout {

void RegisterHudComponents() {
  // The string is a separate key from the C++ class: renaming a class here leaves its registered
  // name as it was, and changing the string changes the name content must use.
  ComponentTypes::Register<GameUIManager>("GameUIManager");
  ComponentTypes::Register<GameSceneUIView>("GameSceneUIView");
  ComponentTypes::Register<BossWarningListener>("BossWarningListener");
  ComponentTypes::Register<GameWaveSliderItem>("GameWaveSliderItem");
  ComponentTypes::Register<SettlementItem>("SettlementItem");
  ComponentTypes::Register<ScrollCircle>("ScrollCircle");
  ComponentTypes::Register<UITouchBar>("UITouchBar");
  // UITouchAndMove is declared in ui_touch_bar.h beside UITouchBar.
  ComponentTypes::Register<UITouchAndMove>("UITouchAndMove");
  ComponentTypes::Register<UPPosFollow>("UPPosFollow");
  ComponentTypes::Register<InfoMenuView>("InfoMenuView");
}

}  // namespace holdout
