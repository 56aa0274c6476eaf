#include "bosses/bosses_components.h"

#include "bosses/throwen_arm_club.h"
#include "bosses/throwen_obj_manager.h"
#include "bosses/zombie_blue_man_boss.h"
#include "scene/schema.h"

namespace holdout {

void RegisterBossesComponents() {
  ComponentTypes::Register<ThrowenObjManager>("ThrowenObjManager");
  ComponentTypes::Register<ThrowenArmClub>("ThrowenArmClub");
  ComponentTypes::Register<ZombieBlueManBoss>("ZombieBlueManBoss");
  ComponentTypes::Register<ZombieBlueManBossListener>("ZombieBlueManBossListener");
}

}  // namespace holdout
