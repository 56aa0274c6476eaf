/*
 * Drives one segment of the wave bar: Init scales its art to the number of waves, SetSlider sets
 * its fill, and WaveComplete starts the routine that moves AreaLine up to the height of TargetPos.
 */
#include "flow/hud/game_wave_slider_item.h"

#include "scene/node.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/image.h"

namespace holdout {
namespace {

constexpr int kFlagFrames = 30;
// The bar's art is drawn for this many waves.
constexpr float kAuthoredWaves = 3;

}  // namespace

void GameWaveSliderItem::Describe(Schema<GameWaveSliderItem>& schema) {
  schema.Field("Slider", &GameWaveSliderItem::Slider)
      .Field("BG", &GameWaveSliderItem::BG)
      .Field("AreaLine", &GameWaveSliderItem::AreaLine)
      .Field("TargetPos", &GameWaveSliderItem::TargetPos);
}

// The count is a divisor and must be at least 1; six waves give a width scale of 3 / 6 = 0.5.
void GameWaveSliderItem::Init(int totalWaveCount_, int /*index*/, int comboCount_) {
  comboCount = comboCount_;
  const Vec3 scale{kAuthoredWaves / static_cast<float>(totalWaveCount_), 1, 1};
  if (Slider) Slider->SetLocalScale(scale);
  if (BG) BG->SetLocalScale(scale);
  totalWaveCount = totalWaveCount_;
}

Routine GameWaveSliderItem::FlagUp() {
  const float speed = (TargetPos->Position().y - AreaLine->Position().y) / kFlagFrames;
  for (int i = 0; i < kFlagFrames; ++i) {
    co_await Seconds(Time::DeltaTime());
    AreaLine->Translate({0, speed, 0});
  }
  // Lands exactly on the target, whatever rounding the steps added or however the target moved
  // meanwhile.
  AreaLine->SetPosition(TargetPos->Position());
}

void GameWaveSliderItem::WaveComplete() { StartRoutine(FlagUp()); }

void GameWaveSliderItem::SetSlider(float per) {
  if (auto* image = Slider ? Slider->GetComponent<Image>() : nullptr) image->SetFillAmount(per);
}

}  // namespace holdout
