#pragma once

#include <cstdint>

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The draw order of a placed object that has no sprite of its own, so that effects can sit in front.
class SceneObjectBase : public Component {
 public:
  static void Describe(Schema<SceneObjectBase>& schema);

  int32_t sortingOrder = 0;
};

}  // namespace holdout
