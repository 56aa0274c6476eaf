#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// Keeps its object on another's position along the chosen axes.
class UPPosFollow final : public Component {
 public:
  static void Describe(Schema<UPPosFollow>& schema);

  bool x = false;
  bool y = false;
  bool z = false;
  Ref<Node> target;

 protected:
  void Awake() override { tr = NodeRef(); }
  void Update() override;

 private:
  Ref<Node> tr;
};

}  // namespace holdout
