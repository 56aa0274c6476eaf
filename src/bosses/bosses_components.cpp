/*
 * Registers the thrown objects and their manager under the names content uses. The spelling of
 * each string, "Throwen" and "Gremade" included, is the key that content has to match, so it
 * cannot be changed here alone.
 */
#include "bosses/bosses_components.h"

#include "bosses/throwen_arm_club.h"
#include "bosses/throwen_bomb.h"
#include "bosses/throwen_bottle.h"
#include "bosses/throwen_gremade_bullet.h"
#include "bosses/throwen_missile.h"
#include "bosses/throwen_obj_manager.h"
#include "bosses/throwen_stone.h"
#include "scene/schema.h"

namespace holdout {

void RegisterBossesComponents() {
  ComponentTypes::Register<ThrowenObjManager>("ThrowenObjManager");
  ComponentTypes::Register<ThrowenArmClub>("ThrowenArmClub");
  ComponentTypes::Register<ThrowenBottle>("ThrowenBottle");
  ComponentTypes::Register<ThrowenStone>("ThrowenStone");
  ComponentTypes::Register<ThrowenBomb>("ThrowenBomb");
  ComponentTypes::Register<ThrowenMissile>("ThrowenMissile");
  ComponentTypes::Register<ThrowenGremadeBullet>("ThrowenGremadeBullet");
}

}  // namespace holdout
