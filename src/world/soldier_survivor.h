#pragma once

#include "world/ai_survivor.h"

namespace holdout {

/// A survivor with a pistol: walks the route graph and shoots the nearest zombie at its height,
/// seven shots to a clip.
class SoldierSurvivor final : public AISurvivor {
 public:
  class IdleState;

  static void Describe(Schema<SoldierSurvivor>& schema);
  SoldierSurvivor() { _type = SurvivorType::SOIDIER_SURVIVOR; }

 protected:
  std::unique_ptr<FSMState> MakeIdleState() override;
  float KindDamage() const override { return 6; }
  bool EndsHit(const std::string& animation) const override {
    return animation == BeHitName || animation == PistolAttName;
  }
  void IdleAnimationCompleted(const std::string& animation) override;
};

/// Stands with the pistol ready and fires at the zombie at its height, reloading after a clip.
class SoldierSurvivor::IdleState : public FSMState {
 public:
  explicit IdleState(SoldierSurvivor* owner);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override { Unsubscribe(); }
  void DoUpdate() override;
  void DoDestroy() override { Unsubscribe(); }

  /// An animation event: the shot when it is the attack event and a zombie is targeted.
  void Att(const TrackEntry& entry, const ClipEvent& event);
  void Reload() { canShoot = true; }

  SoldierSurvivor* target;
  Ref<EnemyBase> targetEnemy;
  bool canShoot = true;
  int totalButtle = 7;
  int _currButtle = 0;

 private:
  void Unsubscribe();
  int eventListener_ = 0;
};

}  // namespace holdout
