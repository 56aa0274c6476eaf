/*
 * Registers the enemy controller, the ragdoll and the zombie kinds with their clip listeners in
 * ComponentTypes, each under a string equal to its class name.
 */
#include "zombies/zombies_components.h"

#include "graphics/sprite.h"
#include "scene/schema.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"
#include "zombies/zombie_boomer.h"
#include "zombies/zombie_charger.h"
#include "zombies/zombie_crawler.h"
#include "zombies/zombie_floater.h"
#include "zombies/zombie_runner.h"
#include "zombies/zombie_solder.h"

namespace holdout {

void RegisterZombiesComponents() {
  ComponentTypes::Register<EnemyController>("EnemyController");
  ComponentTypes::Register<Ragdoll>("Ragdoll");
  // From here on each kind is followed by its listener, so a new kind with clip events of its own
  // needs both lines. ZombieWalker, the base class of ZombieSolder, has no line of its own.
  ComponentTypes::Register<ZombieRunner>("ZombieRunner");
  ComponentTypes::Register<ZombieRunnerListener>("ZombieRunnerListener");
  ComponentTypes::Register<ZombieBoomer>("ZombieBoomer");
  ComponentTypes::Register<ZombieBoomerListener>("ZombieBoomerListener");
  ComponentTypes::Register<ZombieCharger>("ZombieCharger");
  ComponentTypes::Register<ZombieChargerListener>("ZombieChargerListener");
  ComponentTypes::Register<ZombieSolder>("ZombieSolder");
  ComponentTypes::Register<ZombieSolderListener>("ZombieSolderListener");
  ComponentTypes::Register<ZombieFloater>("ZombieFloater");
  ComponentTypes::Register<ZombieFloaterListener>("ZombieFloaterListener");
  ComponentTypes::Register<ZombieCrawler>("ZombieCrawler");
  ComponentTypes::Register<ZombieCrawlerListener>("ZombieCrawlerListener");
}

}  // namespace holdout
