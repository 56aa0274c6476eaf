#pragma once

namespace holdout {

/// The screens of the main scene, by number; 0 is none, before the first switch.
enum class UIIndex {
  MainMenu = 1,
  LevelSelect = 2,
  ShopMenu = 3,
  TestMenu = 4,
  ResourceLoadingMenu = 5,
  QuitConfirmMenu = 6,
};

}  // namespace holdout
