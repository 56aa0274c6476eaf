#pragma once

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The player assessment: after each level it sets how fast and hard the enemies are, how much the
/// gunner's body shots hurt and how many coins a level pays.
class UserLevelManager final : public KivaAllScenesSingleton<UserLevelManager> {
 public:
  static void Describe(Schema<UserLevelManager>&) {}

  /// Takes in a finished level's shooting and outcome.
  void UserLevelStatistics(int hitRate, int headShotRate, bool isWin, int shootCount, int hitCount,
                           int headShotCount) {
    (void)hitRate, (void)headShotRate, (void)isWin, (void)shootCount, (void)hitCount, (void)headShotCount;
  }
  /// The coin reward's multiplier.
  float GoldHighlyLevel() const { return 1; }
};

}  // namespace holdout
