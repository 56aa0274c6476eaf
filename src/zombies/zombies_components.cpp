#include "zombies/zombies_components.h"

#include "scene/schema.h"
#include "zombies/enemy_controller.h"

namespace holdout {

void RegisterZombiesComponents() { ComponentTypes::Register<EnemyController>("EnemyController"); }

}  // namespace holdout
