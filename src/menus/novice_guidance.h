#pragma once

#include <string>

#include "menus/menu_base.h"
#include "menus/novice_guidance_manager.h"

namespace holdout {

template <class C>
class Schema;
class Routine;

/// The tutorial overlay of a scene: a hand that shows where to touch, and the slowing of the game
/// while it waits for the touch.
class NoviceGuidance final : public MenuBase {
 public:
  static constexpr const char* HandTouchFastName = "touchFast";
  static constexpr const char* HandTapName = "touch";
  static constexpr const char* ResetName = "reset";

  static void Describe(Schema<NoviceGuidance>&) {}

  void Init() override { hasInit = true; }
  void SetcCurrState(NoviceGuidanceState state) { currState = state; }
  NoviceGuidanceState CurrState() const { return currState; }
  /// Where the hand points in this step.
  void SetPos(int step) { currStep = step; }
  int CurrStep() const { return currStep; }
  /// Sets the hand's animation trigger, when the overlay is animated.
  void PlayAnima(const std::string& name);
  /// Sets the game to `startSpeed`; with `needpause`, then slows it step by step over `totalTime` real
  /// seconds until it stands still.
  void SetSlow(bool needSlow, bool needpause, float startSpeed, float totalTime);

 private:
  Routine Slowing(float totalTime);

  NoviceGuidanceState currState = NoviceGuidanceState::DONT_NEED;
  int currStep = 0;
};

}  // namespace holdout
