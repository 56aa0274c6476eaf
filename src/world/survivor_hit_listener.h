#pragma once

#include "scene/component.h"
#include "scene/ref.h"
#include "world/survivor_base.h"

namespace holdout {

class PropBase;

/// On a survivor's or a barricade's hit box: passes a hit on to its owner.
class SurvivorHitListener final : public Component {
 public:
  static void Describe(Schema<SurvivorHitListener>&) {}

  void SetSurvivorOwner(SurvivorBase* owner) { survivorOwner = owner; }
  SurvivorBase* GetSurvivorOwner() const { return survivorOwner.Get(); }
  PropBase* GetObsOwner() const { return obsOwner.Get(); }
  void GetHit(float damage);

 private:
  Ref<SurvivorBase> survivorOwner;
  Ref<PropBase> obsOwner;
};

}  // namespace holdout
