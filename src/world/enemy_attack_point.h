#pragma once

#include "scene/ref.h"
#include "world/route_point_base.h"

namespace holdout {

class PropBase;
class SurvivorBase;
template <class C>
class Schema;

/// Where zombies stand to strike a survivor or a prop.
class EnemyAttackPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<EnemyAttackPoint>&) {}

  Ref<SurvivorBase> SurvivorOwner;
  Ref<PropBase> PropOwner;
  Ref<Node> WeightPoint;
  Ref<Node> CarPoint;

 protected:
  void OnEnable() override { _type = RoutePointType::EnemyAttackPoint; }
};

}  // namespace holdout
