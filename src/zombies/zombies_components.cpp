#include "zombies/zombies_components.h"

#include "graphics/sprite.h"
#include "scene/schema.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"
#include "zombies/zombie_runner.h"

namespace holdout {

void RegisterZombiesComponents() {
  ComponentTypes::Register<EnemyController>("EnemyController");
  ComponentTypes::Register<Ragdoll>("Ragdoll");
  ComponentTypes::Register<ZombieRunner>("ZombieRunner");
  ComponentTypes::Register<ZombieRunnerListener>("ZombieRunnerListener");
}

}  // namespace holdout
