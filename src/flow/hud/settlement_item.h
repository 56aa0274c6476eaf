#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class Routine;
template <class C>
class Schema;

/// A decoration of the settlement: a slowly turning ring behind three stars.
class SettlementItem final : public Component {
 public:
  static void Describe(Schema<SettlementItem>& schema);

  void Init();
  void SetStartAnima();
  void SetAddAnima();

  Ref<Node> Circle;
  Ref<Node> Stars;
  Ref<Node> LeftStar;
  Ref<Node> MidStar;
  Ref<Node> RightStar;

 private:
  Routine Turn();

  Ref<Animator> _animator;
  bool canPlay = false;
  bool complete = false;
};

}  // namespace holdout
