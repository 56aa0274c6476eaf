#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class MoveWith;
class MoveWithReality;
template <class C>
class Schema;

/// A sniper scope's overlay, whose parts follow the camera.
class SniperView final : public Component {
 public:
  static void Describe(Schema<SniperView>& schema);

  /// Binds the overlay's followers to the main camera.
  void Init();

  Ref<MoveWith> _followMask;
  Ref<MoveWith> _aimComplete;
  Ref<MoveWithReality> _followFront;
  Ref<MoveWithReality> _followBack;
};

}  // namespace holdout
