// The HUD's wave bar: a segment per wave, a fill that grows as the running group dies, the flags
// of cleared waves, the kill counter, the level caption and the banners.

#include <algorithm>
#include <array>
#include <string>

#include "animation/animator.h"
#include "data/game_data_manager.h"
#include "enemies/enemy_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/game_wave_slider_item.h"
#include "flow/hud/widget_switches.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "graphics/camera.h"
#include "scene/math.h"
#include "scene/routine.h"
#include "scene/time.h"
#include "ui/grid_layout.h"
#include "ui/image.h"

namespace holdout {
namespace {

// The bar's art is drawn for three waves.
constexpr int kAuthoredWaves = 3;
// The fill rises by at most this much a second of game time.
constexpr float kFillRate = 0.1f;
constexpr float kBannerPitch = 2;

/// A band of levels in the captions: after level `after`, `perChapter` levels to a chapter from
/// chapter `firstChapter` on.
struct CaptionBand {
  int last;  // the band's last level
  int after;
  int perChapter;
  int firstChapter;
};

constexpr std::array<CaptionBand, 6> kCaptionBands{{{30, 0, 10, 1},
                                                    {60, 30, 15, 4},
                                                    {80, 60, 20, 6},
                                                    {105, 80, 25, 7},
                                                    {285, 105, 45, 8},
                                                    {INT32_MAX, 285, 60, 12}}};

}  // namespace

std::string GameUIManager::LevelCaption(int level) {
  const CaptionBand& band = *std::find_if(kCaptionBands.begin(), kCaptionBands.end() - 1,
                                          [&](const CaptionBand& b) { return level <= b.last; });
  const int q = (level - band.after) / band.perChapter;
  const int r = (level - band.after) % band.perChapter;
  const int chapter = r == 0 ? band.firstChapter + q - 1 : band.firstChapter + q;
  const int number = r == 0 ? band.perChapter : r;
  return "Level " + std::to_string(chapter) + "-" + std::to_string(number);
}

void GameUIManager::InitGameWaveSlider(int totalWaveCount_, int totalEnemyCount_) {
  SetGameWaveEnemyInfo(0, totalEnemyCount_);
  SetGameWaveSliderPercent(0);
  const GameDataManager* data = GameDataManager::GetInstance();
  if (data) SetText(View->LevelTipsText, LevelCaption(data->currChooseLevel));
  if (totalWaveCount_ < 1) return;  // a level without waves keeps the bar as drawn
  if (GridLayout* grid = View->GameWaveSliderGrip.Get()) {
    const Vec2 cell = grid->CellSize();
    grid->SetCellSize(
        {View->GameWaveSliderGripStartCellSizeX * kAuthoredWaves / static_cast<float>(totalWaveCount_),
         cell.y});
  }
  const std::vector<Ref<GameWaveSliderItem>>& items = View->GameWaveSliderItemItems;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    if (static_cast<int>(i) < totalWaveCount_)
      items[i]->Init(totalWaveCount_, 0, 1);
    else
      items[i]->GetNode().SetActive(false);
  }
}

void GameUIManager::SetGameWaveSliderPercent(float per) {
  Image* fill = View->GameWaveSliderImage.Get();
  if (!fill) return;
  const float current = fill->FillAmount();
  // A rise is eased in; a fall, or the first fill, is taken at once.
  fill->SetFillAmount(per > current ? current + Time::DeltaTime() * kFillRate : per);
  if (View->GameWaveSliderFaill && View->GameWaveSliderFaillStartPoint && View->GameWaveSliderFaillEndPoint) {
    const Vec3 from = View->GameWaveSliderFaillStartPoint->Position();
    const Vec3 to = View->GameWaveSliderFaillEndPoint->Position();
    View->GameWaveSliderFaill->SetPosition(from + (to - from) * std::clamp(fill->FillAmount(), 0.0f, 1.0f));
  }
}

void GameUIManager::SetGameWaveSlider(int wave, float per) {
  const EnemyManager* enemies = EnemyManager::Instance();
  SetGameWaveEnemyInfo(enemies ? enemies->TotalDeathEnemyCount : 0, totalEnemyCount);
  const float share = 1.0f / static_cast<float>(std::max(totalWaveCount, 1));
  View->GameWaveSliderImageTargetPer = (1 - per) * share + static_cast<float>(wave - 1) * share;
}

void GameUIManager::SetGameWaveEnemyInfo(int now, int total) {
  SetText(View->WaveTextSliderText, std::to_string(now) + "/" + std::to_string(total));
}

void GameUIManager::ShowWaveTips(const std::string& text, bool triggerFirst) {
  if (!View->WaveTips) return;
  View->WaveTips->SetActive(true);
  SetText(View->WaveTipsText, text);
  auto* animator = View->WaveTips->GetComponent<Animator>();
  if (triggerFirst && animator) animator->SetTrigger("Play");
  MyAudioManager* audio = MyAudioManager::Instance();
  Camera* camera = Camera::Main();
  if (audio && camera)
    audio->Play(AudioName::GetAudioByIndex(AudioName::UIClick, 1), &camera->GetNode(), 1, kBannerPitch, true,
                false);
  if (!triggerFirst && animator) animator->SetTrigger("Play");
}

void GameUIManager::NextWave(int wave) {
  if (wave >= totalWaveCount) ShowWaveTips(zuiHouYiBo);
}

void GameUIManager::GameWin() { ShowWaveTips(youXiShengLi); }

void GameUIManager::GameLost() { ShowWaveTips(youXiShiBai); }

void GameUIManager::SetGameWaveSliderUsed(int wave) {
  const int entry = totalWaveCount - wave;
  std::vector<Ref<GameWaveSliderItem>>& items = View->GameWaveSliderItemItems;
  if (entry < 0 || entry >= static_cast<int>(items.size()) || !items[entry]) return;
  items[entry]->WaveComplete();
}

void GameUIManager::SetGameWaveSliderCombo(int wave) {
  if (wave < 2) return;
  std::vector<Ref<GameWaveSliderItem>>& items = View->GameWaveSliderItemItems;
  const auto inBar = [&](int entry) { return entry >= 0 && entry < static_cast<int>(items.size()); };
  const int previous = totalWaveCount - wave + 1;
  const int own = totalWaveCount - wave;
  ShowWaveTips(zengYuanChuXian, true);
  // The joined waves share the earlier wave's segment; the grid closes the gap.
  if (!inBar(own)) return;
  if (items[own]) items[own]->GetNode().SetActive(false);
  if (inBar(previous)) items[own] = items[previous];
}

}  // namespace holdout
