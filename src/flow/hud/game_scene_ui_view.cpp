/*
 * Binds the HUD's widgets to the content and offers the few lookups and switches that the
 * controller needs on them. Describe ties members to content names, and Init then fills in what
 * the content does not set, such as the wave segments and the guidance overlay. Boss kinds are
 * turned into banner pictures through a small table that indexes BossWarningImages. The listener
 * at the end carries the banner's clip events back to the controller that was set as its owner.
 */
#include "flow/hud/game_scene_ui_view.h"

#include "flow/hud/game_ui_manager.h"
#include "flow/hud/game_wave_slider_item.h"
#include "flow/hud/settlement_item.h"
#include "flow/hud/widget_switches.h"
#include "graphics/sprite.h"
#include "menus/novice_guidance.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/grid_layout.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {
namespace {

/// The boss kinds with a banner picture of their own, and its entry.
struct BossPicture {
  // The enemy kind that is looked up; a kind should stand in the table once, since the first match
  // wins.
  EnemyType type;
  // Index into BossWarningImages, so the order of that list in the content must agree with this
  // table.
  int entry;
};

// Several kinds may share a picture: the three NAZI_TITAN_ZOMBIE kinds all use entry 5. Entry 0 is
// left out because it is the answer for kinds that are not listed.
constexpr BossPicture kBossPictures[] = {
    {EnemyType::TITAN_BOSS_ZOMBIE, 1},       {EnemyType::CRAZY_STAND_SOLDER_ZOMBIE, 2},
    {EnemyType::SPERRY_BALL_TURRET_BOSS, 3}, {EnemyType::BLURMAN_BOSS, 4},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP1, 5}, {EnemyType::NAZI_TITAN_ZOMBIE_TIMELIMIT, 5},
    {EnemyType::NAZI_TITAN_ZOMBIE_STEP2, 5}};

}  // namespace

// Each string is the name the content uses for the member, so it has to change together with the
// content, odd spellings included. Members that are filled at run time, such as
// GameWaveSliderItemItems, NoviceGuidanceMenu and DamageQueue, are left out on purpose of being
// content.
void GameSceneUIView::Describe(Schema<GameSceneUIView>& schema) {
  schema.Field("GameUIRoot", &GameSceneUIView::GameUIRoot);
  schema.Field("WeaponImage", &GameSceneUIView::WeaponImage);
  schema.Field("WeaponNameText", &GameSceneUIView::WeaponNameText);
  schema.Field("BattleImage", &GameSceneUIView::BattleImage);
  schema.Field("BattleTextFront", &GameSceneUIView::BattleTextFront);
  schema.Field("BattleTextFullColor", &GameSceneUIView::BattleTextFullColor);
  schema.Field("BattleTextEmptyColor", &GameSceneUIView::BattleTextEmptyColor);
  schema.Field("BattleTextBack", &GameSceneUIView::BattleTextBack);
  schema.Field("TotalSurvivorText", &GameSceneUIView::TotalSurvivorText);
  schema.Field("CurrSurvivorText", &GameSceneUIView::CurrSurvivorText);
  schema.Field("GameWaveSliderGrip", &GameSceneUIView::GameWaveSliderGrip);
  schema.Field("GameWaveSliderFaill", &GameSceneUIView::GameWaveSliderFaill);
  schema.Field("GameWaveSliderFaillStartPoint", &GameSceneUIView::GameWaveSliderFaillStartPoint);
  schema.Field("GameWaveSliderFaillEndPoint", &GameSceneUIView::GameWaveSliderFaillEndPoint);
  schema.Field("GameWaveSliderImage", &GameSceneUIView::GameWaveSliderImage);
  schema.Field("WaveTips", &GameSceneUIView::WaveTips);
  schema.Field("WaveTipsText", &GameSceneUIView::WaveTipsText);
  schema.Field("WaveTextSliderText", &GameSceneUIView::WaveTextSliderText);
  schema.Field("LevelTipsText", &GameSceneUIView::LevelTipsText);
  schema.Field("HitDamageText", &GameSceneUIView::HitDamageText);
  schema.Field("Buttons", &GameSceneUIView::Buttons);
  schema.Field("Info", &GameSceneUIView::Info);
  schema.Field("PauseUIRoot", &GameSceneUIView::PauseUIRoot);
  schema.Field("PauseResume", &GameSceneUIView::PauseResume);
  schema.Field("PauseHome", &GameSceneUIView::PauseHome);
  schema.Field("PauseClose", &GameSceneUIView::PauseClose);
  schema.Field("PauseRetry", &GameSceneUIView::PauseRetry);
  schema.Field("SettlementUIRoot", &GameSceneUIView::SettlementUIRoot);
  schema.Field("SettlementTitle", &GameSceneUIView::SettlementTitle);
  schema.Field("SettlementNext", &GameSceneUIView::SettlementNext);
  schema.Field("SettlementRetry", &GameSceneUIView::SettlementRetry);
  schema.Field("SettlementBack", &GameSceneUIView::SettlementBack);
  schema.Field("SettlementSightWin", &GameSceneUIView::SettlementSightWin);
  schema.Field("SettlementSightFailed", &GameSceneUIView::SettlementSightFailed);
  schema.Field("SettlementBG", &GameSceneUIView::SettlementBG);
  schema.Field("settlementItem", &GameSceneUIView::settlementItem);
  schema.Field("KillCount", &GameSceneUIView::KillCount);
  schema.Field("KillCountText", &GameSceneUIView::KillCountText);
  schema.Field("KillCountSet", &GameSceneUIView::KillCountSet);
  schema.Field("SurvivorHP", &GameSceneUIView::SurvivorHP);
  schema.Field("SurvivorHPText", &GameSceneUIView::SurvivorHPText);
  schema.Field("SurvivorHPSet", &GameSceneUIView::SurvivorHPSet);
  schema.Field("HitRate", &GameSceneUIView::HitRate);
  schema.Field("HitRateText", &GameSceneUIView::HitRateText);
  schema.Field("HitRateSet", &GameSceneUIView::HitRateSet);
  schema.Field("Reward", &GameSceneUIView::Reward);
  schema.Field("RewardText", &GameSceneUIView::RewardText);
  schema.Field("NoviceGuidanceMenuUIRoot", &GameSceneUIView::NoviceGuidanceMenuUIRoot);
  schema.Field("FastTouchNG", &GameSceneUIView::FastTouchNG);
  schema.Field("PressTouchNG", &GameSceneUIView::PressTouchNG);
  schema.Field("TapPropNG", &GameSceneUIView::TapPropNG);
  schema.Field("TipsUIRoot", &GameSceneUIView::TipsUIRoot);
  schema.Field("TipsUIBG", &GameSceneUIView::TipsUIBG);
  schema.Field("TipsUITitle", &GameSceneUIView::TipsUITitle);
  schema.Field("BossWarning", &GameSceneUIView::BossWarning);
  schema.Field("BossWarningImage", &GameSceneUIView::BossWarningImage);
  schema.Field("BossWarningImages", &GameSceneUIView::BossWarningImages);
  schema.Field("ReplayUIRoot", &GameSceneUIView::ReplayUIRoot);
  schema.Field("ReplayLevelStatusText", &GameSceneUIView::ReplayLevelStatusText);
  schema.Field("Particles", &GameSceneUIView::Particles);
  schema.Field("HeadShoot", &GameSceneUIView::HeadShoot);
}

void GameSceneUIView::Init() {
  // Stays empty when the overlay's root is not set or carries no NoviceGuidance; users of the
  // overlay check for that.
  NoviceGuidanceMenu = Ref<NoviceGuidance>(
      NoviceGuidanceMenuUIRoot ? NoviceGuidanceMenuUIRoot->GetComponent<NoviceGuidance>() : nullptr);
  // Emptied first, so that a second call does not list the segments twice.
  GameWaveSliderItemItems.clear();
  // A HUD without the grid ends here with no segments, and the recorded cell width is left as it
  // was.
  if (!GameWaveSliderGrip) return;
  // Keeps the width the content gave the cells, as a reference that survives later changes to the
  // grid.
  GameWaveSliderGripStartCellSizeX = GameWaveSliderGrip->CellSize().x;
  std::vector<GameWaveSliderItem*> items;
  GameWaveSliderGrip->GetNode().GetComponentsInChildren(items);
  for (GameWaveSliderItem* item : items) GameWaveSliderItemItems.emplace_back(item);
}

// A linear scan with 0 as the fallback: BLURMAN_BOSS gives 4, and a kind missing from the table
// gives 0, the shared picture.
int GameSceneUIView::BossSpriteIndex(EnemyType type) {
  for (const BossPicture& picture : kBossPictures)
    if (picture.type == type) return picture.entry;
  return 0;
}

std::shared_ptr<Sprite> GameSceneUIView::GetBossSpriteByEnemyType(EnemyType type) const {
  const size_t entry = static_cast<size_t>(BossSpriteIndex(type));
  // The list's length comes from the content, so the entry is checked against it. With five
  // pictures the valid entries are 0 to 4, and a kind with entry 5 gets null instead of a read
  // past the end.
  return entry < BossWarningImages.size() ? BossWarningImages[entry] : nullptr;
}

// Switches just the buttons and the info block; GameUIRoot keeps its own state, which the pause
// menu uses.
void GameSceneUIView::HideSceneUI() {
  SetActive(Buttons, false);
  SetActive(Info, false);
}

void GameSceneUIView::ShowSceneUI() {
  SetActive(Buttons, true);
  SetActive(Info, true);
}

void BossWarningListener::Describe(Schema<BossWarningListener>& schema) {
  // The clip events reach the methods by these names, so a renamed event must be renamed in the
  // clip as well.
  schema.Event("PlayWarningBGM", &BossWarningListener::PlayWarningBGM)
      .Event("WarningEnd", &BossWarningListener::WarningEnd);
}

void BossWarningListener::PlayWarningBGM() {
  // Without an owner the event is dropped. The controller sets itself as owner in its Init.
  if (GameUIManager* owner = GetOwner()) owner->PlayWarningBGM();
}

void BossWarningListener::WarningEnd() {
  if (GameUIManager* owner = GetOwner()) owner->WarningEnd();
}

}  // namespace holdout
