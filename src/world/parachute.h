#pragma once

#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class EnemyBase;
template <class C>
class Schema;

/// The parachute an enemy or a prop descends under.
class Parachute : public PropBase {
 public:
  static void Describe(Schema<Parachute>&) {}

  void SetOwner(EnemyBase* owner) { _owner = owner; }
  /// Its mask and sprite sorting orders: 3 id + 1, 3 id and 3 id - 1.
  virtual void SetMaskLayer(int) {}
  /// Closes and removes itself.
  virtual void Land() {}

  Ref<Node> CatchPoint;

 protected:
  Ref<EnemyBase> _owner;
};

}  // namespace holdout
