#pragma once

#include "scene/enum_names.h"
#include "world/route_point_base.h"

namespace holdout {

class PropBase;
class SurvivorBase;

enum class ObsType { CARLIMO = 1, CARPBS = 2, SIMPLEOBS = 3 };

template <>
struct EnumNames<ObsType> {
  static constexpr EnumName<ObsType> kNames[] = {
      {"CARLIMO", ObsType::CARLIMO}, {"CARPBS", ObsType::CARPBS}, {"SIMPLEOBS", ObsType::SIMPLEOBS}};
};

/// Where zombies stand to strike a survivor or a barricade. It passes their blows on, and leaves the
/// registry once what it guards is dead.
class EnemyAttackPoint final : public RoutePointBase {
 public:
  static void Describe(Schema<EnemyAttackPoint>& schema);
  EnemyAttackPoint() : RoutePointBase(RoutePointType::EnemyAttackPoint) {}

  /// A zombie's blow on what this marker guards.
  void GetHit(float damage);
  bool OwnerIsDeath() const;

  Ref<SurvivorBase> SurvivorOwner;
  Ref<PropBase> PropOwner;
  /// The point floating and running zombies head for and strike at.
  Ref<Node> WeightPoint;
  /// Where the survivors' vehicle stands, and where missiles, bombs and throws aim.
  Ref<Node> CarPoint;
  ObsType Type = ObsType::CARLIMO;

 protected:
  void Update() override;

 private:
  /// Off the registry, and this marker gone; its object stays.
  void Leave();
};

}  // namespace holdout
