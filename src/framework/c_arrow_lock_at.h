#pragma once

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// An interface arrow that points at a target: over it while it is in view, at the screen's edge
/// towards it when it is not. Its parent's units are screen pixels, centred on the screen.
class CArrowLockAt final : public Component {
 public:
  static void Describe(Schema<CArrowLockAt>& schema);

  /// Where on the edge of a frame of half extents `halfWidth` by `halfHeight` a ray from the centre
  /// leaves it, `direction` degrees from straight up; mirrored to the left when `toLeft`.
  static Vec2 EdgePoint(float direction, bool toLeft, float halfWidth, float halfHeight);

  Ref<Node> target;
  Ref<Node> self;  // the view whose forward and up axes the arrow measures against
  float direction = 0;
  Vec3 u{0, 0, 0};
  float devValue = 10;  // margin in pixels
  float showWidth = 0;
  float showHeight = 0;
  Quat originRot{1, 0, 0, 0};

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace holdout
