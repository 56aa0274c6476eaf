#pragma once

#include <array>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The main camera's view as four corners, for those who place things at its edges.
class CameraView final : public Component {
 public:
  static void Describe(Schema<CameraView>&) {}

  /// Top left, top right, bottom left, bottom right, each one camera size in front of the camera.
  static std::array<Vec3, 4> GetCorners();
};

/// The camera's bounds: built for a camera of `StartSize`, it grows with the level's camera size.
class CameraObsView final : public Component {
 public:
  static void Describe(Schema<CameraObsView>& schema);

  Ref<Node> Left;
  Ref<Node> Right;
  Ref<Node> Up;
  Ref<Node> Down;
  float StartSize = 10;

 protected:
  void Start() override;
};

}  // namespace holdout
