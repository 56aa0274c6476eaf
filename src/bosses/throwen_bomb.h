#pragma once

#include "bosses/throwen_obj.h"

namespace holdout {

/// A bomb let fall by the turret: it falls by its own weight and blows up on the ground or on a
/// survivor; shot, it breaks apart in the air.
class ThrowenBomb final : public ThrowenObj {
 public:
  static void Describe(Schema<ThrowenBomb>& schema);

  void Init(const Vec3& startPoint, const Vec3& endPoint, float damage) override;
  void GetHit(float shot) override;
  /// The burst when shot down or replayed.
  void Active() override;

 protected:
  void Update() override;
  void Touch(Collider& other) override;

 private:
  /// The blast on the ground or on a survivor.
  void Explode();
};

}  // namespace holdout
