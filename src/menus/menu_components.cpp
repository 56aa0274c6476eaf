/*
 * Ties the component names used in content to the C++ classes behind them, in one pass over the
 * main scene's screens, their views and their helpers. A logic class and its view are separate
 * components, so each has its own entry.
 */
#include "menus/menu_components.h"

#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "menus/quit_confirm_menu.h"
#include "menus/resource_loading.h"
#include "menus/screen_helpers.h"
#include "menus/shop_menu.h"
#include "menus/test_tool_menu.h"
#include "menus/ugui_press_event_trigger.h"
#include "menus/ui_depth.h"
#include "menus/ui_manager.h"
#include "menus/user_info_menu.h"
#include "menus/weapon_show.h"
#include "menus/weapon_show_circle.h"
#include "scene/schema.h"

namespace holdout {

// The string is the name content uses and the template argument is the class it stands for, so
// renaming a class here leaves existing content valid, while changing a string does not. A name
// has to be registered before content that uses it is read.
void RegisterMenuComponents() {
  ComponentTypes::Register<UIManager>("UIManager");
  // This class describes no fields, but it still needs an entry for content to place it by name.
  ComponentTypes::Register<NoviceGuidanceManager>("NoviceGuidanceManager");
  ComponentTypes::Register<UGUIPressEventTrigger>("UGUIPressEventTrigger");
  ComponentTypes::Register<ImageButtonView>("ImageButtonView");
  ComponentTypes::Register<UIDepth>("UIDepth");
  ComponentTypes::Register<MainMenu>("MainMenu");
  ComponentTypes::Register<MainMenuView>("MainMenuView");
  ComponentTypes::Register<LevelSelect>("LevelSelect");
  ComponentTypes::Register<LevelSelectView>("LevelSelectView");
  ComponentTypes::Register<LevelItem>("LevelItem");
  ComponentTypes::Register<ShopMenu>("ShopMenu");
  ComponentTypes::Register<ShopView>("ShopView");
  ComponentTypes::Register<WeaponLevelUpItemView>("WeaponLevelUpItemView");
  ComponentTypes::Register<WeaponShowCircle>("WeaponShowCircle");
  ComponentTypes::Register<WeaponShowCircleView>("WeaponShowCircleView");
  ComponentTypes::Register<WeaponShow>("WeaponShow");
  ComponentTypes::Register<WeaponShowView>("WeaponShowView");
  ComponentTypes::Register<WeaponShowBullet>("WeaponShowBullet");
  ComponentTypes::Register<WeaponShowShell>("WeaponShowShell");
  ComponentTypes::Register<UserInfoMenu>("UserInfoMenu");
  ComponentTypes::Register<UserInfoView>("UserInfoView");
  ComponentTypes::Register<TestToolMenu>("TestToolMenu");
  ComponentTypes::Register<TestToolView>("TestToolView");
  ComponentTypes::Register<SetActiveWith>("SetActiveWith");
  ComponentTypes::Register<DeactiveSelf>("DeactiveSelf");
  ComponentTypes::Register<MaskTex>("MaskTex");
  ComponentTypes::Register<OutputRendererQueue>("OutputRendererQueue");
  ComponentTypes::Register<NoviceGuidance>("NoviceGuidance");
  ComponentTypes::Register<NoviceGuidanceView>("NoviceGuidanceView");
  ComponentTypes::Register<ResourceLoading>("ResourceLoading");
  ComponentTypes::Register<ResourceLoadingView>("ResourceLoadingView");
  // QuitConfirmMenu looks for a QuitConfirmView component when content gives it no reference, so
  // the pair has to be registered together.
  ComponentTypes::Register<QuitConfirmMenu>("QuitConfirmMenu");
  ComponentTypes::Register<QuitConfirmView>("QuitConfirmView");
}

}  // namespace holdout
