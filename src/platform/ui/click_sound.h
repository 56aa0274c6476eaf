#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// Plays its node's sound source each time the button on the node is clicked.
class ClickSound final : public Component {
 public:
  static void Describe(Schema<ClickSound>& schema);

 protected:
  void Awake() override;
};

}  // namespace holdout
