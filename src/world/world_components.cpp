/*
 * Enters the world's component types in the ComponentTypes registry, each under a string equal to
 * its class name. One function does it all, with no conditions, and it includes the header of
 * every class it names. A new component of this kind needs both its include and its own line here.
 */
#include "world/world_components.h"

#include "scene/schema.h"
#include "world/acceleration_bands.h"
#include "world/car_prop.h"
#include "world/enemy_attack_point.h"
#include "world/enemy_start_point.h"
#include "world/fall_hazards.h"
#include "world/jump_fall_point.h"
#include "world/land_mine.h"
#include "world/moving_crane_platform.h"
#include "world/normal_survivor.h"
#include "world/oil_barrel.h"
#include "world/parachute.h"
#include "world/police_wagon_arriving.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"
#include "world/route_manager.h"
#include "world/route_point.h"
#include "world/route_point_base.h"
#include "world/route_point_manager.h"
#include "world/simple_obs.h"
#include "world/single_direct_route_manager.h"
#include "world/soldier_survivor.h"
#include "world/spwan_point.h"
#include "world/survivor_car.h"
#include "world/survivor_hit_listener.h"
#include "world/survivor_mananger.h"
#include "world/survivor_pointer.h"
#include "world/timed_props.h"
#include "world/tombstone.h"
#include "world/wrecking_ball_swings.h"

namespace holdout {

// The type argument and the string are not checked against each other: a typing error in the
// string still compiles and registers the class under the wrong name.
void RegisterWorldComponents() {
  ComponentTypes::Register<RoutePoint>("RoutePoint");
  ComponentTypes::Register<RouteGroup>("RouteGroup");
  ComponentTypes::Register<RouteManager>("RouteManager");
  ComponentTypes::Register<SingleDirectRoutePoint>("SingleDirectRoutePoint");
  ComponentTypes::Register<SingleDirectRouteGroup>("SingleDirectRouteGroup");
  ComponentTypes::Register<SingleDirectRouteManager>("SingleDirectRouteManager");

  ComponentTypes::Register<RoutePointManager>("RoutePointManager");
  ComponentTypes::Register<EnemyStartPoint>("EnemyStartPoint");
  ComponentTypes::Register<SpecialEnemyStartPoint>("SpecialEnemyStartPoint");
  ComponentTypes::Register<JumpFallPoint>("JumpFallPoint");
  ComponentTypes::Register<DownFallPoint>("DownFallPoint");
  ComponentTypes::Register<SpecialPoint>("SpecialPoint");
  ComponentTypes::Register<EnemyAttackPoint>("EnemyAttackPoint");
  ComponentTypes::Register<SurvivorStartPoint>("SurvivorStartPoint");
  ComponentTypes::Register<CameraStartPoint>("CameraStartPoint");
  ComponentTypes::Register<NGPoint>("NGPoint");
  // Spelled as the class is; correcting the string alone would break the match between the two.
  ComponentTypes::Register<SpwanPoint>("SpwanPoint");
  ComponentTypes::Register<NormalSurvivor>("NormalSurvivor");
  ComponentTypes::Register<SoldierSurvivor>("SoldierSurvivor");
  ComponentTypes::Register<PropManager>("PropManager");
  ComponentTypes::Register<PropPointer>("PropPointer");
  ComponentTypes::Register<OilBarrel>("OilBarrel");
  ComponentTypes::Register<ParachuteOilbarrel>("ParachuteOilbarrel");
  ComponentTypes::Register<LandMine>("LandMine");
  ComponentTypes::Register<Parachute>("Parachute");
  ComponentTypes::Register<CarProp>("CarProp");
  ComponentTypes::Register<CarPart>("CarPart");
  ComponentTypes::Register<CarListener>("CarListener");
  ComponentTypes::Register<GlassFragment>("GlassFragment");
  ComponentTypes::Register<MovingCranePlatform>("MovingCranePlatform");
  ComponentTypes::Register<MovingCranePlatformListener>("MovingCranePlatformListener");
  ComponentTypes::Register<PoliceWagonArriving>("PoliceWagonArriving");
  ComponentTypes::Register<PoliceWagonArrivingListener>("PoliceWagonArrivingListener");
  // Rope derives directly from Component and is not a prop itself; it points to one through Owner.
  ComponentTypes::Register<Rope>("Rope");
  // Dynamite, Cask and Plank are registered as concrete classes. Their shared base PropBase has no
  // entry, and each takes over its fields through Inherit in its own Describe.
  ComponentTypes::Register<Dynamite>("Dynamite");
  // Dynamite::Awake also adds this listener in code and sets its owner there.
  ComponentTypes::Register<DynamiteListener>("DynamiteListener");
  ComponentTypes::Register<Cask>("Cask");
  ComponentTypes::Register<Plank>("Plank");
  ComponentTypes::Register<WreckingBallSwings>("WreckingBallSwings");
  ComponentTypes::Register<WreckingBallSwingsListener>("WreckingBallSwingsListener");
  ComponentTypes::Register<BallTriggerListener>("BallTriggerListener");
  ComponentTypes::Register<BallColliderListener>("BallColliderListener");
  ComponentTypes::Register<FallRock>("FallRock");
  ComponentTypes::Register<FallSign>("FallSign");
  ComponentTypes::Register<FallRockTriggerListener>("FallRockTriggerListener");
  ComponentTypes::Register<FallRockColliderListener>("FallRockColliderListener");
  ComponentTypes::Register<FallSignTriggerListener>("FallSignTriggerListener");
  ComponentTypes::Register<FallSignColliderListener>("FallSignColliderListener");
  ComponentTypes::Register<SimpleObs>("SimpleObs");
  ComponentTypes::Register<ObsManager>("ObsManager");
  ComponentTypes::Register<AccelerationBands>("AccelerationBands");
  ComponentTypes::Register<AccelerationBandsListener>("AccelerationBandsListener");
  // Another PropBase class, so its entry brings the inherited fields along as well.
  ComponentTypes::Register<Tombstone>("Tombstone");
  ComponentTypes::Register<ParachuteLandMine>("ParachuteLandMine");

  // The same spelling appears in the class's kInstanceName, a separate string, so a rename has to
  // change both.
  ComponentTypes::Register<SurvivorMananger>("SurvivorMananger");
  // Its Describe is empty: the owners are private and are set in code through SetSurvivorOwner and
  // SetObsOwner.
  ComponentTypes::Register<SurvivorHitListener>("SurvivorHitListener");
  // Besides its fields, its schema exposes SetNear and SetFar as events that can be called by
  // name.
  ComponentTypes::Register<SurvivorPointer>("SurvivorPointer");
  // The vehicle, its animation relay and its collider marker share one header but are separate
  // components, so each needs its own entry.
  ComponentTypes::Register<SurvivorCar>("SurvivorCar");
  ComponentTypes::Register<SurvivorCarListener>("SurvivorCarListener");
  ComponentTypes::Register<SurvivorCarCollider>("SurvivorCarCollider");
}

}  // namespace holdout
