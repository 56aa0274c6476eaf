#pragma once

namespace holdout {

/// The player assessment: after each level it sets the multipliers of enemy speed and attack, of
/// body-shot damage and of the coin reward. All are 1 in user group 0.
class UserLevelManager {
 public:
  /// The assessment made at start-up; null, with "UserLevelManager havent init!!", before it.
  static UserLevelManager* Instance();
  static void SetInstance(UserLevelManager* instance) { _Instance = instance; }

  float SpeedSlowLevel() const { return speedSlowLevel; }
  float AttackLowLevel() const { return attackLowLevel; }
  float BodyDamageHighlyLevel() const { return bodyDamageHighlyLevel; }

  float speedSlowLevel = 1;
  float attackLowLevel = 1;
  float bodyDamageHighlyLevel = 1;

 private:
  static inline UserLevelManager* _Instance = nullptr;
};

}  // namespace holdout
