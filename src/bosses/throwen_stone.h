#pragma once

#include "bosses/throwen_obj.h"

namespace holdout {

/// The rock the titan lobs on a high arc: it lands in a burst of rubble, or bursts on a survivor or
/// when shot.
class ThrowenStone final : public ThrowenObj {
 public:
  static void Describe(Schema<ThrowenStone>& schema);

  void Init(const Vec3& startPoint, const Vec3& endPoint, float damage) override;
  void GetHit(float shot) override;
  /// The stone's own burst, apart from the virtual one, so that a replay's end record does not break it.
  void StoneActive();
  /// Leaves the trail to fade behind the stone.
  void RemoveParFromSelf();

 protected:
  void Start() override;
  void Update() override;
  void Touch(Collider& other) override;

 private:
  /// The next point of the arc, or the landing once it is used up.
  void Advance();
};

}  // namespace holdout
