#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// The loading scene's bar: a strip of blood that runs endlessly to the left, and a marker that
/// travels from the bar's start to its end with the progress.
class LoadingBLoodPar final : public Component {
 public:
  static void Describe(Schema<LoadingBLoodPar>& schema);

  Ref<Node> LeftImage;
  Ref<Node> RightImage;
  Ref<Node> LeavePoint;
  Ref<Node> StartPoint;
  Ref<Node> EndPoint;
  Ref<Node> Slider;
  /// Interface units at which a wrapped half is placed behind the other.
  float deltaX = 217.49f;
  float process = 0;
  Ref<Node> canvasTranform;

 protected:
  void Start() override { process = 0; }
  void FixedUpdate() override;
};

}  // namespace holdout
