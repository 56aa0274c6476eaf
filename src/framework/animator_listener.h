#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

/// A relay on a child object (an animated part or a collider) that passes its animation events and
/// collider callbacks to the owner that set it up.
template <class T>
class AnimatorListener : public Component {
 public:
  void SetOwner(T* owner) { this->owner = Ref<T>(owner); }
  T* GetOwner() const { return owner.Get(); }

 private:
  Ref<T> owner;
};

}  // namespace holdout
