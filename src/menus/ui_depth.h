#pragma once

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// Lifts what its node draws to a sorting order: an interface node through a canvas of its own, a
/// world node through its renderers and those of its shown descendants. Applied once; setting `isSet`
/// again applies it at the next frame.
class UIDepth final : public Component {
 public:
  static void Describe(Schema<UIDepth>& schema);

  int order = 0;
  bool isUI = true;
  bool isSet = true;

 protected:
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace holdout
