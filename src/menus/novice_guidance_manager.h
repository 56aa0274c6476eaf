#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The tutorial's one state across the scenes.
class NoviceGuidanceManager final : public KivaAllScenesSingleton<NoviceGuidanceManager> {
 public:
  static void Describe(Schema<NoviceGuidanceManager>&) {}

  /// Starts the game scene's tutorial step named by the scene trigger's two values.
  void CheckGameSceneNG(int value, int value2) { (void)value, (void)value2; }
};

}  // namespace holdout
