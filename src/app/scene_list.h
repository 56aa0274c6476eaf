#pragma once

#include <string>
#include <vector>

namespace holdout {

/// The resource path of each scene of the game, by its index; the game starts with the first.
std::vector<std::string> SceneList();

}  // namespace holdout
