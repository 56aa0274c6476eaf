/*
 * Registers nine component types with ComponentTypes, each under a text equal to its class name.
 */
#include "data/data_components.h"

#include "data/crash_report_sdk_mgr.h"
#include "data/game_data_manager.h"
#include "data/game_video_receiver.h"
#include "data/replay_manager.h"
#include "data/score_manager.h"
#include "data/shop_data_manager.h"
#include "data/socket_engine.h"
#include "data/user_level_manager.h"
#include "scene/schema.h"

namespace holdout {

// The name is a literal, separate from the template argument, so renaming a class in the code
// leaves its registered name as it was; a new component needs its header above and a line here.
void RegisterDataComponents() {
  ComponentTypes::Register<GameDataManager>("GameDataManager");
  ComponentTypes::Register<ReplayManager>("ReplayManager");
  ComponentTypes::Register<UserLevelManager>("UserLevelManager");
  ComponentTypes::Register<ShopDataManager>("ShopDataManager");
  ComponentTypes::Register<ScoreManager>("ScoreManager");
  ComponentTypes::Register<GameVideoReceiver>("GameVideoReceiver");
  ComponentTypes::Register<SocketEngine>("SocketEngine");
  ComponentTypes::Register<CrashReportSDKMgr>("CrashReportSDKMgr");
  ComponentTypes::Register<SocialSDKMgr>("SocialSDKMgr");
}

}  // namespace holdout
