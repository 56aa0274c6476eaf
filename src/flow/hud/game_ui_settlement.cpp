// The settlement screen of the HUD: stars, the reward and the ways out of a finished level.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/shop_data_manager.h"
#include "data/user_level_manager.h"
#include "data/vey_recorder.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/widget_switches.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/routine.h"
#include "scene/time.h"
#include "ui/text.h"

namespace holdout {
namespace {

// The tutorial's beginner level is special level 1.
constexpr int kBeginnerLevel = 1;
constexpr int kFirstWeapon = 1;
constexpr int kWinStarSound = 3;

// Without an audio manager the sound is skipped and the settlement carries on.
void PlayAt(std::string_view key, Node& emitter) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(key), &emitter, false, false);
}

void EndRecord() {
  if (ReplayManager* replay = ReplayManager::Instance()) replay->EndRecord();
}

}  // namespace

// Stops the game, then either shows the beginner level's tips or fills the result screen with the
// assessment, the level report and the title. The stars and the coins come later, in
// SettlementReveal, which this method starts.
void GameUIManager::OnSettlementEnter() {
  Qeth_Debug::Log("OnSettlementEnter");
  // Game time stands still from here until a way out of the screen, such as OnSettlementNextClick
  // or OnTipsUIBGClick, sets the scale back to 1.
  Time::SetTimeScale(0);
  isPause = true;
  GameDataManager* data = GameDataManager::Instance();
  // A special level leaves this method before the assessment, the report and the reward; only the
  // beginner level gets a panel.
  if (data->isChoosingSpecialLevel) {
    if (data->currChooseLevel != kBeginnerLevel) return;
    SetActive(View->TipsUIRoot, true);
    SetText(View->TipsUITitle, " ");
    return;
  }

  SetActive(View->SettlementUIRoot, true);
  SetActive(View->GameUIRoot, false);
  const GameManager* game = GameManager::Instance();
  const int shots = game->shootCount;
  // Both rates stay 0 when no shot was fired, since 0 / 0 has no value that can be cast to int.
  int hitRate = 0;
  int headShotRate = 0;
  if (shots > 0) {
    // Rounded half to even, as the reports have always been.
    hitRate = static_cast<int>(
        std::nearbyint(static_cast<float>(game->hitCount) / static_cast<float>(shots) * 100));
    // With 8 shots, 5 head shots give 62.5, which becomes 62, while 7 give 87.5, which becomes 88.
    headShotRate = static_cast<int>(
        std::nearbyint(static_cast<float>(game->headShotCount) / static_cast<float>(shots) * 100));
  }
  // The assessment comes first: the reward reads its new coin multiplier.
  UserLevelManager::Instance()->UserLevelStatistics(hitRate, headShotRate, game->isWin, shots, game->hitCount,
                                                    game->headShotCount);
  const int level = data->currChooseLevel;
  const std::string levelText = std::to_string(level);
  if (game->isWin) {
    VeyRecorder::LevelInfoEvent(level, LevelStatus::LevelState_finish, 0, hitRate, 0, headShotRate,
                                game->maxComboCount, Fps(), RecordSoFar());
    SetText(View->SettlementTitle, "Mission " + levelText + " Completed");
    SetActive(View->SettlementSightWin, true);
    SetActive(View->SettlementBG, true);
    SetActive(View->SettlementSightFailed, false);
    SetActive(View->SettlementRetry, false);
  } else {
    SendLevelInfo(level, LevelStatus::LevelState_fail);
    SetText(View->SettlementTitle, "Mission " + levelText + " Failed");
    SetActive(View->SettlementSightWin, false);
    SetActive(View->SettlementBG, false);
    SetActive(View->SettlementSightFailed, true);
    SetActive(View->SettlementRetry, true);
  }
  // Next stays hidden until the reveal has saved the win; after a loss or on the last level the
  // reveal leaves it hidden.
  SetActive(View->SettlementNext, false);
  StartRoutine(SettlementReveal());
  // Replaces the title set in the win branch, so it has to come after it. The reveal does not
  // touch the title.
  if (game->isWin && level == data->GetTotalLevelCount())
    SetText(View->SettlementTitle, "Congratulations!\nAll Mission Completed");
}

// Works out the reward, shows the three rows with their marks, saves the stars of a win and hands
// over the coins. It reads the counters of GameManager and EnemyManager after a wait, so they must
// still hold the finished level's values.
Routine GameUIManager::SettlementReveal() {
  // The wait is on real time because OnSettlementEnter has set the time scale to 0.
  co_await RealSeconds(Time::UnscaledDeltaTime());
  GameManager* game = GameManager::Instance();
  GameDataManager* data = GameDataManager::Instance();
  const EnemyManager* enemies = EnemyManager::Instance();
  const ShopDataManager* shop = ShopDataManager::Instance();
  const int deaths = enemies ? enemies->TotalDeathEnemyCount : 0;

  const int hpPercent = static_cast<int>(game->SurvivorMinHP);
  // The reward uses a truncated rate capped at 100, unlike the rounded one in the reports: 7 hits
  // in 8 shots count as 87 here and as 88 there.
  const int hitPercent = game->shootCount == 0
                             ? 0
                             : std::min(static_cast<int>(static_cast<float>(game->hitCount) /
                                                         static_cast<float>(game->shootCount) * 100),
                                        100);
  // Before the stars are saved: the first-clear rules compare the level with the progress.
  const LevelData* level = data->GetLevelData(-1);
  const Settlement settlement = shop->GetMoneyCount(level ? level->LevelTotalEnemyCount : 0, deaths,
                                                    hpPercent, hitPercent, game->isWin);

  // The rows state what a star asks for; the mark shows whether it was met.
  const std::array<Ref<Node>, 3> rows{View->KillCount, View->SurvivorHP, View->HitRate};
  const std::array<Ref<Text>, 3> texts{View->KillCountText, View->SurvivorHPText, View->HitRateText};
  const std::array<Ref<Node>, 3> marks{View->KillCountSet, View->SurvivorHPSet, View->HitRateSet};
  const std::array<std::string, 3> rowTexts{std::to_string(deaths),
                                            "> " + std::to_string(shop->LowHPPercent()) + "%",
                                            "> " + std::to_string(shop->LowHitRatePercent()) + "%"};
  // Everything is hidden first, so a star that is not earned shows no mark left over from before.
  for (size_t i = 0; i < rows.size(); ++i) {
    SetActive(rows[i], false);
    SetActive(marks[i], false);
  }
  PlayAt(AudioName::tapBig, GetNode());

  // With no shot the quotient is not a number, and no comparison with it holds: the star is kept.
  const float hitQuotient = static_cast<float>(game->hitCount) / static_cast<float>(game->shootCount);
  // The first star is given in any case, so the count runs from 1 to 3. The other two are lost
  // only below their bound: with a bound of 30, an HP of 30 earns the star and 29.9 does not, as
  // the HP is compared before truncation.
  const std::array<bool, 3> earned{true, !(game->SurvivorMinHP < static_cast<float>(shop->LowHPPercent())),
                                   !(hitQuotient < static_cast<float>(shop->LowHitRatePercent()) / 100.0f)};
  int stars = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SetActive(rows[i], true);
    SetText(texts[i], rowTexts[i]);
    if (!earned[i]) continue;
    SetActive(marks[i], true);
    ++stars;
  }

  // The stars are saved only for a win; after a loss the marks are just shown.
  if (game->isWin) {
    data->SetPlayerMaxLevelCount(stars);
    SetText(View->RewardText, std::to_string(settlement.totalCount));
    PlayAt(AudioName::GetAudioByIndex(AudioName::Star, kWinStarSound), GetNode());
    // The last level has no successor, and OnSettlementNextClick adds 1 without checking the
    // range, so the button must stay hidden there.
    if (data->currChooseLevel != data->GetTotalLevelCount()) SetActive(View->SettlementNext, true);
  } else {
    SetText(View->RewardText, std::to_string(settlement.totalCountFault));
    PlayAt(AudioName::UNUIClick, GetNode());
  }
  SetActive(View->Reward, true);
  // This choice must match the amount written to RewardText above, or the player sees a different
  // sum from the one passed on.
  data->SetCoins(game->isWin ? settlement.totalCount : settlement.totalCountFault);
}

void GameUIManager::OnSettlementNextClick(Node*) {
  Qeth_Debug::Log("OnSettlementNextClick");
  GameDataManager* data = GameDataManager::Instance();
  // The next level is selected before the scene changes, so the main scene opens with it already
  // chosen.
  data->SetCurrChooseLevel(data->currChooseLevel + 1);
  EndRecord();
  Time::SetTimeScale(1);
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
}

void GameUIManager::OnSettlementBackClick(Node*) {
  Qeth_Debug::Log("OnSettlementBackClick");
  QuitToMainScene();
}

// The retry after a loss leads to the shop like Back, where the player may re-arm first.
void GameUIManager::OnSettlementRetryClick(Node*) {
  Qeth_Debug::Log("OnSettlementRetryClick");
  QuitToMainScene();
}

void GameUIManager::OnTipsUIBGClick(Node*) {
  Qeth_Debug::Log("OnTipsUIBGClick");
  GameDataManager* data = GameDataManager::Instance();
  // Clicks are ignored outside the beginner level, as the steps below end the tutorial and reset
  // the chosen weapon and level.
  if (!data->isChoosingSpecialLevel || data->currChooseLevel != kBeginnerLevel) return;
  data->BeginnerLevelEnd();
  data->SetPlayerChooseWeapon(kFirstWeapon);
  data->SetCurrChooseLevel(1);
  Time::SetTimeScale(1);
  SendLevelInfo(-1, LevelStatus::LevelState_retry);
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
}

}  // namespace holdout
