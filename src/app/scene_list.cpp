#include "app/scene_list.h"

namespace holdout {

std::vector<std::string> SceneList() { return {}; }

}  // namespace holdout
