#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Skeleton;

/// The developers' skin demo on a zombie woman's skeleton: Z, X, C and V dress her as each of her
/// four looks.
class MarrowTest final : public Component {
 public:
  static void Describe(Schema<MarrowTest>&) {}

  /// Puts on the hat skin; offered, not called.
  void test();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<Skeleton> _skel;
};

}  // namespace holdout
