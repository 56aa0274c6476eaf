#pragma once

#include "world/ai_survivor.h"

namespace holdout {

/// An unarmed survivor: walks the route graph and, while a zombie is near at its height, warns.
class NormalSurvivor final : public AISurvivor {
 public:
  class IdleState;

  static void Describe(Schema<NormalSurvivor>& schema);
  NormalSurvivor() { _type = SurvivorType::NORMAL_SURVIVOR; }

 protected:
  std::unique_ptr<FSMState> MakeIdleState() override;
  float KindDamage() const override { return 3; }
};

/// Stands idle, and warns while the nearest zombie is at its height and in reach.
class NormalSurvivor::IdleState : public FSMState {
 public:
  explicit IdleState(NormalSurvivor* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  NormalSurvivor* target;
  Ref<EnemyBase> targetEnemy;
};

}  // namespace holdout
