#pragma once

#include <string>

#include "data/level_status.h"
#include "enemies/enemy_type.h"
#include "framework/scene_instance.h"
#include "menus/menu_base.h"
#include "menus/novice_guidance_manager.h"
#include "player/player.h"
#include "scene/ref.h"

namespace holdout {

class AudioSource;
class GameSceneUIView;
class Routine;
class ScrollCircle;
class UITouchAndMove;
class UITouchBar;
template <class C>
class Schema;

/// The game scene's HUD: it sizes the camera for the level, pauses and resumes, shows the wave bar
/// and its banners, the boss warning, the tutorial overlays and the settlement, and holds the touch
/// controls that the gunner reads.
class GameUIManager final : public MenuBase, public SceneInstance<GameUIManager> {
 public:
  static constexpr const char* kInstanceName = "GameUIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<GameUIManager>& schema);

  /// Wires the buttons and puts every screen in its first state.
  void Init() override;

  // Buttons and pause.
  void OnClick(Node* sender);
  void OnClickUp(Node* sender);
  void OnSwapClick();
  void OnReloadClick();
  void OnPauseClick();
  void OnPauseResumeClick(Node* sender);
  void OnPauseBackClick(Node* sender);
  void OnPauseRetryClick(Node* sender);
  /// The back key: Escape or P pauses, or resumes when paused.
  void GamingAndroidApplicationUpdate();
  void HideZoom();

  // What the enemies show on the HUD.
  void SetHitDamage(float damage);
  void PlayParticle(const std::string& name, Node* pos, int value, float value2, bool needFollow);
  void ShowBossWarning(EnemyType type);
  /// True while no boss banner is up.
  bool BossWarningCheck() const;
  void PlayWarningBGM();
  void WarningEnd();

  // Tutorial overlays.
  void ShowNoviceGuidance(NoviceGuidanceState state, int value);
  void HideNoviceGuidance();
  void TapPropCountAdd() { ++tapPropCount; }
  void TapPropCountAdd2() { ++tapProp2Count; }

  // The settlement.
  void OnSettlementEnter();
  void OnSettlementNextClick(Node* sender);
  void OnSettlementBackClick(Node* sender);
  void OnSettlementRetryClick(Node* sender);
  void OnTipsUIBGClick(Node* sender);

  // The wave bar and its banners.
  void InitGameWaveSlider(int totalWaveCount, int totalEnemyCount);
  void SetGameWaveSliderPercent(float per);
  void SetGameWaveSlider(int wave, float per);
  void SetGameWaveEnemyInfo(int now, int total);
  void NextWave(int wave);
  void GameWin();
  void GameLost();
  void SetGameWaveSliderUsed(int wave);
  void SetGameWaveSliderCombo(int wave);
  /// The caption of a level: "Level " + chapter + "-" + number.
  static std::string LevelCaption(int level);

  // Weapon readout.
  void SetWeaponName(const std::string& name);

  bool IsDragJoy() const { return isDragJoy; }
  void SetIsDragJoy(bool drag) { isDragJoy = drag; }
  bool IsDragBar() const { return isDragBar; }
  void SetIsDragBar(bool drag) { isDragBar = drag; }
  bool IsDragTouchAndMove() const { return isDragTouchAndMove; }
  void SetIsDragTouchAndMove(bool drag) { isDragTouchAndMove = drag; }

  Ref<Node> UIRoot;
  Ref<GameSceneUIView> View;
  bool isPause = false;
  Ref<AudioSource> _menuAs;
  Ref<Player> player;
  Ref<ScrollCircle> Joy;
  Ref<UITouchBar> Bar;
  Ref<UITouchAndMove> TouchAndMove;
  int totalWaveCount = 0;
  int totalEnemyCount = 0;
  bool isNGStart = false;
  NoviceGuidanceState NGState = NoviceGuidanceState::DONT_NEED;
  int totalTapPropCount = 0;
  int tapPropCount = 0;
  int tapPropNGStartStep = 0;
  int totalTapProp2Count = 0;
  int tapProp2Count = 0;
  std::string zengYuanChuXian = "More Enemies Appeared";
  std::string youXiShengLi = "Mission Complished";
  std::string youXiShiBai = "Mission Failed";
  std::string zuiHouYiBo = "The Last Wave";

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetUpCamera();
  void ChooseTouchControl();
  void WireButtons();
  void ShowReplayBanner();
  void NoviceGuidanceCheck();
  void FastShootNGStart();
  void TapPropNGStart(int value);
  void TapProp2NGStart();
  void ShowOverlay(Node* part);
  void ShowWaveTips(const std::string& text, bool triggerFirst = false);
  /// The level report of a level left early, with the recording so far.
  static void SendLevelInfo(int level, LevelStatus state);
  /// The frame rate and the replay text that every level report carries.
  static int Fps();
  static std::string RecordSoFar();
  /// Leaves the level for the main scene with a quit report.
  void QuitToMainScene();
  Routine SettlementReveal();

  bool isDragJoy = false;
  bool isDragBar = false;
  bool isDragTouchAndMove = false;
};

}  // namespace holdout
