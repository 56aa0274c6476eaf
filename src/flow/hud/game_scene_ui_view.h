#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_type.h"
#include "framework/animator_listener.h"
#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class GameUIManager;
class GameWaveSliderItem;
class GridLayout;
class Image;
class NoviceGuidance;
class SettlementItem;
class Text;
struct Sprite;
template <class C>
class Schema;

/// Every widget of the game scene's HUD, set in its content: the controller drives them, the gunner
/// and the survivor manager write their readouts into them.
class GameSceneUIView final : public MenuViewBase {
 public:
  static void Describe(Schema<GameSceneUIView>& schema);

  /// Collects what the content leaves to be found: the overlay, the wave segments, the grid's width.
  void Init();
  /// The banner picture of a boss kind; 0 for a kind that has none of its own.
  std::shared_ptr<Sprite> GetBossSpriteByEnemyType(EnemyType type) const;
  static int BossSpriteIndex(EnemyType type);
  void HideSceneUI();
  void ShowSceneUI();

  Ref<Node> GameUIRoot;
  Ref<Image> WeaponImage;
  Ref<Text> WeaponNameText;
  Ref<Image> BattleImage;
  Ref<Text> BattleTextFront;
  std::string BattleTextFullColor = "FFFFFFFF";
  std::string BattleTextEmptyColor = "AD1713FF";
  Ref<Text> BattleTextBack;
  Ref<Text> TotalSurvivorText;
  Ref<Text> CurrSurvivorText;

  Ref<GridLayout> GameWaveSliderGrip;
  Ref<Node> GameWaveSliderFaill;
  Ref<Node> GameWaveSliderFaillStartPoint;
  Ref<Node> GameWaveSliderFaillEndPoint;
  Ref<Image> GameWaveSliderImage;
  float GameWaveSliderImageTargetPer = 0;
  std::vector<Ref<GameWaveSliderItem>> GameWaveSliderItemItems;
  float GameWaveSliderGripStartCellSizeX = 0;
  Ref<Node> WaveTips;
  Ref<Text> WaveTipsText;
  Ref<Text> WaveTextSliderText;
  Ref<Text> LevelTipsText;
  Ref<Text> HitDamageText;
  std::optional<std::deque<float>> DamageQueue;
  Ref<Node> Buttons;
  Ref<Node> Info;

  Ref<Node> PauseUIRoot;
  Ref<Node> PauseResume;
  Ref<Node> PauseHome;
  Ref<Node> PauseClose;
  Ref<Node> PauseRetry;

  Ref<Node> SettlementUIRoot;
  Ref<Text> SettlementTitle;
  Ref<Node> SettlementNext;
  Ref<Node> SettlementRetry;
  Ref<Node> SettlementBack;
  Ref<Node> SettlementSightWin;
  Ref<Node> SettlementSightFailed;
  Ref<Node> SettlementBG;
  Ref<SettlementItem> settlementItem;
  Ref<Node> KillCount;
  Ref<Text> KillCountText;
  Ref<Node> KillCountSet;
  Ref<Node> SurvivorHP;
  Ref<Text> SurvivorHPText;
  Ref<Node> SurvivorHPSet;
  Ref<Node> HitRate;
  Ref<Text> HitRateText;
  Ref<Node> HitRateSet;
  Ref<Node> Reward;
  Ref<Text> RewardText;

  Ref<Node> NoviceGuidanceMenuUIRoot;
  Ref<Node> FastTouchNG;
  Ref<Node> PressTouchNG;
  Ref<Node> TapPropNG;
  Ref<NoviceGuidance> NoviceGuidanceMenu;

  Ref<Node> TipsUIRoot;
  Ref<Node> TipsUIBG;
  Ref<Text> TipsUITitle;
  Ref<Node> BossWarning;
  Ref<Image> BossWarningImage;
  std::vector<std::shared_ptr<Sprite>> BossWarningImages;
  Ref<Node> ReplayUIRoot;
  Ref<Text> ReplayLevelStatusText;
  Ref<Node> Particles;
  Ref<Node> HeadShoot;
};

/// Passes the boss banner's clip events to the HUD.
class BossWarningListener final : public AnimatorListener<GameUIManager> {
 public:
  static void Describe(Schema<BossWarningListener>& schema);

  void PlayWarningBGM();
  void WarningEnd();
};

}  // namespace holdout
