#pragma once

#include <optional>

#include "scene/math.h"

namespace holdout {
class Host;
class Node;
}  // namespace holdout

namespace holdout::playtest {

/// The player of the menus in a campaign. It only presses the screen, one tap at a time, as a
/// player would: the title's start, the shop's buttons, the tutorial's guided buttons, a prop that
/// the tutorial asks to be tapped, and the settlement's way on.
class MenuPlayer {
 public:
  explicit MenuPlayer(Host& host) : host_(host) {}

  /// One frame in the main scene: follows the tutorial's hand where it shows, else shops with the
  /// coins at hand and starts the next level.
  void PlayMainScene();
  /// One frame of a level's tutorial: true while a step that wants a prop tapped takes the finger.
  bool PlayTutorialTap();
  /// Presses the settlement's way on: Next after a win, Retry after a loss. False when neither shows.
  bool LeaveSettlement();
  /// A tap is under way or its effect is still settling.
  bool Busy() const { return pressed_ || wait_ > 0; }
  /// Lets the frame's tap go on: call once a frame.
  void Step();

 private:
  bool FollowShopTutorial();
  void Shop();
  /// Taps the middle of an interface node that shows; false when it does not.
  bool TapNode(const Node* node);
  void Tap(const Vec2& at, int settle);

  Host& host_;
  bool pressed_ = false;
  Vec2 at_{0, 0};
  int wait_ = 0;
  int settle_ = 0;
};

}  // namespace holdout::playtest
