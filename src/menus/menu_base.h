#pragma once

#include <functional>

#include "scene/component.h"

namespace holdout {

/// The logic half of every screen: the menus', the HUD's and the loading scene's.
class MenuBase : public Component {
 public:
  /// The screen's own set-up; screens that need one override it and set `hasInit`.
  virtual void Init() {}
  /// The interface click, played at the "Global" object.
  void PlayClickAudio();
  /// Makes `go` a button whose release on it runs `call`; its pressed, disabled and highlighted
  /// tints become white, so that its own art shows the press.
  static void AddButton(Node* go, std::function<void()> call);

  bool hasInit = false;
};

/// The view half of every screen: the widgets its logic drives.
class MenuViewBase : public Component {
 public:
  virtual void InitView() {}
};

}  // namespace holdout
