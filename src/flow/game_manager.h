#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The app-wide game controller on the "Global" object: start-up, the scene flow and the level's time
/// line. The audio service keeps its players on its object.
class GameManager final : public KivaAllScenesSingleton<GameManager> {
 public:
  static void Describe(Schema<GameManager>& schema);
};

}  // namespace holdout
