#pragma once

#include "framework/kiva_all_scenes_singleton.h"
#include "scene/enum_names.h"

namespace holdout {

template <class C>
class Schema;

/// The tutorial step that is up, in every scene.
enum class NoviceGuidanceState { DONT_NEED = 0, FAST_SHOOT = 2, TAP_PROP = 4, TAP_PROP2 = 5 };

template <>
struct EnumNames<NoviceGuidanceState> {
  static constexpr EnumName<NoviceGuidanceState> kNames[] = {{"DONT_NEED", NoviceGuidanceState::DONT_NEED},
                                                             {"FAST_SHOOT", NoviceGuidanceState::FAST_SHOOT},
                                                             {"TAP_PROP", NoviceGuidanceState::TAP_PROP},
                                                             {"TAP_PROP2", NoviceGuidanceState::TAP_PROP2}};
};

/// The tutorial that spans the shop and the game scene, on the "Global" object.
class NoviceGuidanceManager final : public KivaAllScenesSingleton<NoviceGuidanceManager> {
 public:
  static void Describe(Schema<NoviceGuidanceManager>&) {}

  /// The tap-a-prop step is done: the game runs at full speed again and the overlay goes.
  void TapPropEnd();
  /// The second tap-a-prop step is done.
  void TapPropEnd2() { Reset(); }

  NoviceGuidanceState state = NoviceGuidanceState::DONT_NEED;

 private:
  void Reset();
};

}  // namespace holdout
