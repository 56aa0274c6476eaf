#pragma once

#include "zombies/zombie_walker.h"

namespace holdout {

/// A lighter walker with only a head and a body to hit: it strikes any marker in reach, on either
/// side, always walks, loses no limb, and has neither ragdoll nor walking gait; it only runs.
class HeadBodyZombie : public ZombieWalker {
 public:
  static void Describe(Schema<HeadBodyZombie>& schema);

  HeadBodyZombie();

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void StartParachute() override;
  void EndParachute() override;
  void CheckLandWhenCatch() override {}
  void CheckLand() override;
  void DieEnd() override {}

 protected:
  bool Walks() const override { return true; }
  RoutePointBase* FindTarget(Vec3 foot) const override;

  /// The kind's reach and strike timer, drawn in that order after the model's draws.
  virtual void SetUpReach() = 0;
  /// Its clip-event relay on the animator's node.
  virtual void AddRelay() = 0;
};

}  // namespace holdout
