#include "data/data_components.h"

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/score_manager.h"
#include "data/shop_data_manager.h"
#include "data/user_level_manager.h"
#include "scene/schema.h"

namespace holdout {

void RegisterDataComponents() {
  ComponentTypes::Register<GameDataManager>("GameDataManager");
  ComponentTypes::Register<ReplayManager>("ReplayManager");
  ComponentTypes::Register<UserLevelManager>("UserLevelManager");
  ComponentTypes::Register<ShopDataManager>("ShopDataManager");
  ComponentTypes::Register<ScoreManager>("ScoreManager");
}

}  // namespace holdout
