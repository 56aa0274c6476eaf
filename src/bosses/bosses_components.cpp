#include "bosses/bosses_components.h"

#include "bosses/throwen_arm_club.h"
#include "bosses/throwen_obj_manager.h"
#include "scene/schema.h"

namespace holdout {

void RegisterBossesComponents() {
  ComponentTypes::Register<ThrowenObjManager>("ThrowenObjManager");
  ComponentTypes::Register<ThrowenArmClub>("ThrowenArmClub");
}

}  // namespace holdout
