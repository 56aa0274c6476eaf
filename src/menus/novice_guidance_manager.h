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

/// The tutorial's one state across the scenes, on the "Global" object. The shop starts and ends its
/// shop steps; the level's scene triggers start its game-scene steps, the HUD ends them, and the back
/// key consults it.
class NoviceGuidanceManager final : public KivaAllScenesSingleton<NoviceGuidanceManager> {
 public:
  static void Describe(Schema<NoviceGuidanceManager>&) {}

  NoviceGuidanceState GetCurrState() const { return currNoviceGuidanceState; }

  // Shop steps. The checks start their step when it is due; their results are always false but for
  // CheckLevelStartUpByCoin's, which tells that it started the upgrade step.
  /// Points at the cheapest affordable upgrade of the equipped weapon in the first levels or after a
  /// lost level.
  bool LevelUpCheck();
  bool CheckLevelStartUpByCoin();
  void LevelUpStart(int index);
  void LevelUpEnd();
  bool BuyGunCheck();
  void BuyGunStart();
  /// A buy press ends whatever step runs.
  void BuyGunEnd() { Reset(); }
  bool StartGameCheck();
  void StartGameStart();
  void StartGameEnd();
  /// Points at the button that steps the carousel right, back to the player's best weapon.
  void StartChangeLeft();
  void ChangeLeftEnd();

  /// A scene trigger's step: 2 or 9 shoot the nearest zombie, 4 tap a prop, 5 tap a second prop;
  /// `value2` goes to the step. Only in the next unbeaten level.
  void CheckGameSceneNG(int value, int value2);
  bool FastShootCheck(int value);
  void FastShootStart(int value);
  void FastShootEnd() { Reset(); }
  bool TapPropCheck(int value);
  void TapPropStart(int value);
  /// The tap came: the game runs at full speed again.
  void TapPropEnd();
  bool TapPropCheck2(int value);
  void TapPropStart2(int value);
  void TapPropEnd2() { Reset(); }
  /// Hides the overlay of the scene the step belongs to; no step runs then.
  void Reset();

  NoviceGuidanceState currNoviceGuidanceState = NoviceGuidanceState::DONT_NEED;
  /// The running step's overlay is the HUD's, not the main scene's.
  bool gameSenceBG = false;

 protected:
  void Update() override;

 private:
  /// A shop step starts with the main scene's overlay.
  void StartShopStep(NoviceGuidanceState state, int index);
  /// A game-scene step starts only in the next unbeaten level, with the tutorial offered.
  bool GameStepAllowed() const;
  void StartGameStep(NoviceGuidanceState state, int value);
};

}  // namespace holdout
