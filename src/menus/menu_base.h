#pragma once

#include <functional>

#include "scene/component.h"

namespace holdout {

class Node;

/// The logic half of every screen: the menus', the HUD's and the loading scene's. It wires its buttons
/// and reacts to them.
class MenuBase : public Component {
 public:
  /// The screen's own set-up; a screen runs it at its first frame and sets `hasInit` once its one-time
  /// part is done.
  virtual void Init() {}

  /// Makes `go` a button whose release on it runs `call`.
  void AddButton(Node* go, std::function<void()> call);
  /// The interface click, played at the "Global" object. Every button action plays it first.
  void PlayClickAudio();
  /// Shows or drops a button's forced pressed look (the tutorial's hand "presses" it).
  void SetButtonClick(Node* button);
  void SetButtonUnclick(Node* button);
  /// Disables or enables a button: its widget and its press events.
  void SetButtonCantClick(Node* go);
  void SetButtonClickable(Node* go);
  /// The bool "Click" of the button's animator, when it has one.
  void PlayClickAnima(Node* btn);
  void PlayExitClickAnima(Node* btn);

  bool hasInit = false;
};

/// The view half of every screen: only the widgets its logic drives, set in the content.
class MenuViewBase : public Component {
 public:
  virtual void InitView() {}
};

}  // namespace holdout
