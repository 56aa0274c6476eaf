#pragma once

#include <string_view>

#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class EnemyBase;
template <class C>
class Schema;

/// The grave an enemy rises from.
class Tombstone : public PropBase {
 public:
  static void Describe(Schema<Tombstone>&) {}

  void SetOwner(EnemyBase* owner) { _owner = owner; }
  virtual void SetMaskLayer(int, int, std::string_view) {}
  /// True once the catch point has risen and waited its arrival time.
  virtual bool CheckArrive() { return true; }
  virtual void Land() {}

  Ref<Node> CatchPoint;
  float ArriveTime = 0;

 protected:
  Ref<EnemyBase> _owner;
};

}  // namespace holdout
