#include "data/user_level_manager.h"

#include "framework/qeth_debug.h"

namespace holdout {

UserLevelManager* UserLevelManager::Instance() {
  if (!_Instance) Qeth_Debug::LogError("UserLevelManager havent init!!");
  return _Instance;
}

}  // namespace holdout
