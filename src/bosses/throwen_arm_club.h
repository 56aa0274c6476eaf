#pragma once

#include "bosses/throwen_obj.h"

namespace holdout {

/// The club a runner hurls from afar: it flies straight and spinning, and breaks on the ground, on a
/// survivor or when shot.
class ThrowenArmClub final : public ThrowenObj {
 public:
  static void Describe(Schema<ThrowenArmClub>& schema);

  void Init(const Vec3& startPoint, const Vec3& endPoint, float damage) override;
  void GetHit(float shot) override;
  /// The club's own burst, apart from the virtual one, so that a replay's end record does not break it.
  void ClubActive();

  Ref<Node> ForcePoint;
  Vec3 targetDirct{0, 0, 0};
  float speed = 0;

 protected:
  void Start() override;
  void Update() override;
  void Touch(Collider& other) override;

 private:
  /// A frame's stretch of its straight flight.
  void Fly();
};

}  // namespace holdout
