#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Node;

/// The developers' curve demo: a ball that hops along a quadratic Bézier curve, a point every
/// `Time1` seconds.
class DrawLine final : public Component {
 public:
  static constexpr int kPointCount = 200;

  static void Describe(Schema<DrawLine>& schema);

  /// Start, control and end of the curve.
  std::vector<Ref<Node>> gameOjbet_tran;
  std::vector<Vec3> point;
  Ref<Node> ball;
  float Time1 = 2;
  float Timer = 0;
  int i = 1;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace holdout
