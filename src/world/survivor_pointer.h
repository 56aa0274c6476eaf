#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class SurvivorBase;
template <class C>
class Schema;

/// An on-screen arrow towards a survivor that is off screen, and a marker beside one that is near.
class SurvivorPointer final : public Component {
 public:
  static void Describe(Schema<SurvivorPointer>& schema);

  void SetShow(bool isShow);
  void SetNear();
  void SetFar();

  Ref<Node> UIPointer;
  Ref<Node> FollowPointer;
  Ref<SurvivorBase> Survivor;

 protected:
  void Update() override;

 private:
  bool _isShow = false;
};

}  // namespace holdout
