#pragma once

#include "physics/collider.h"

namespace holdout {

/// A round collider; under uneven scale its radius follows the larger of the two axes.
class CircleCollider final : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  Shape GetShape() const override { return Shape::Circle; }
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace holdout
