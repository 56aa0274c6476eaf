#pragma once

namespace holdout {

/// The player assessment and its difficulty multipliers.
class UserLevelManager {
 public:
  static UserLevelManager* Instance() {
    static UserLevelManager instance;
    return &instance;
  }

  /// The multiplier of bullet damage on body parts other than the head.
  float BodyDamageHighlyLevel() const { return bodyDamageHighlyLevel; }

  float bodyDamageHighlyLevel = 1;
};

}  // namespace holdout
