#pragma once

#include "player/bullet_base.h"

namespace holdout {

/// The bullet of the enemy shooters: it hurts the survivors, their vehicle and the barricades, and flies
/// through props and shields.
class EnemyAk47Bullet final : public BulletBase {
 public:
  static void Describe(Schema<EnemyAk47Bullet>& schema);

  /// Ground, physics props and survivor hit boxes.
  static constexpr uint32_t kMask = PhysicsLayers::Bit(PhysicsLayers::Ground) |
                                    PhysicsLayers::Bit(PhysicsLayers::Prop) |
                                    PhysicsLayers::Bit(PhysicsLayers::SurvivorHit);

  bool CheckTrigger(Vec3& pos) override;
  RaycastHit GetPointOfContact(const Vec3& pos) override;
};

}  // namespace holdout
