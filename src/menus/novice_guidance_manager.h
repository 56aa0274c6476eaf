#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The tutorial's steps, one for the whole process.
enum class NoviceGuidanceState {
  DONT_NEED = 0,
  BUY_GUN = 1,
  FAST_SHOOT = 2,
  TAP_PROP = 4,
  TAP_PROP2 = 5,
  LEVEL_UP = 6,
  RELOAD = 8,
  SLOW_FAST_SHOOT = 9,
  START_GAME = 10,
  CHANGE_LEFT = 11,
};

/// The tutorial's one state across the scenes, on the "Global" object; the shop, the HUD, the scene
/// triggers and the back key consult it.
class NoviceGuidanceManager final : public KivaAllScenesSingleton<NoviceGuidanceManager> {
 public:
  static void Describe(Schema<NoviceGuidanceManager>&) {}

  NoviceGuidanceState GetCurrState() const { return currState; }
  /// The tap-a-prop step is done: the game runs at full speed again and the overlay goes.
  void TapPropEnd();
  /// The second tap-a-prop step is done.
  void TapPropEnd2() { Reset(); }

  NoviceGuidanceState currState = NoviceGuidanceState::DONT_NEED;

 private:
  void Reset();
};

}  // namespace holdout
