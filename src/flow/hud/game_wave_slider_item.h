#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Routine;
template <class C>
class Schema;

/// One wave's segment of the wave bar, with the flag that rises once the wave is cleared.
class GameWaveSliderItem final : public Component {
 public:
  static void Describe(Schema<GameWaveSliderItem>& schema);

  /// Narrows the segment's art to its share of a bar drawn for three waves.
  void Init(int totalWaveCount, int index, int comboCount);
  /// Raises the flag over 30 frames.
  Routine FlagUp();
  void WaveComplete();
  /// The fill of the segment's own bar.
  void SetSlider(float per);
  int ComboCount() const { return comboCount; }

  Ref<Node> Slider;
  Ref<Node> BG;
  Ref<Node> AreaLine;
  Ref<Node> TargetPos;

 private:
  int comboCount = 1;
  int totalWaveCount = 0;
};

}  // namespace holdout
