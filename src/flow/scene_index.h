#pragma once

namespace holdout {

/// The game's three scenes, by their place in the build's list.
enum class SceneIndex {
  MainScene = 0,
  LoadingScene = 1,
  GameScene = 2,
};

}  // namespace holdout
