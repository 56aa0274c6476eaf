#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class PropBase;
class SurvivorBase;
template <class C>
class Schema;

/// Sits on a hit collider and passes blows on to its survivor, or to its barricade.
class SurvivorHitListener final : public Component {
 public:
  static void Describe(Schema<SurvivorHitListener>&) {}

  void SetSurvivorOwner(SurvivorBase* owner);
  SurvivorBase* GetSurvivorOwner() const { return _survivorOwner.Get(); }
  void SetObsOwner(PropBase* owner);
  PropBase* GetObsOwner() const { return _obsOwner.Get(); }
  void GetHit(float damage);

 private:
  Ref<SurvivorBase> _survivorOwner;
  Ref<PropBase> _obsOwner;
};

}  // namespace holdout
