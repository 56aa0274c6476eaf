#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Node;
template <class C>
class Schema;

/// Shows its target while it is enabled itself, and hides it when it is disabled.
class SetActiveWith final : public Component {
 public:
  static void Describe(Schema<SetActiveWith>& schema);

  /// Links `ropes`, shown at once when this node is.
  void Action(Node* ropes);

  Ref<Node> withTarget;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Removes its node a while after its first frame.
class DeactiveSelf final : public Component {
 public:
  static void Describe(Schema<DeactiveSelf>& schema);

  void Deactive();

  /// Seconds of game time.
  float deactiveTime = 0;

 protected:
  void Start() override { Invoke("Deactive", deactiveTime); }
};

}  // namespace holdout
