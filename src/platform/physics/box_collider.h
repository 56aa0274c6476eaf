#pragma once

#include "physics/collider.h"

namespace holdout {

/// A rectangle collider: `size` in the node's own units, centred on the offset.
class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Shape GetShape() const override { return Shape::Box; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  Vec2 size_{1, 1};
};

}  // namespace holdout
