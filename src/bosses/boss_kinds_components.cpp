/*
 * Registers the boss classes, and the listeners that go with three of them, under the names
 * content uses. A listener takes the clip events of its boss's animator, so it is a component type
 * in its own right and is registered beside its boss.
 */
#include "bosses/boss_kinds_components.h"

#include "bosses/sperry_ball_turret_boss.h"
#include "bosses/zombie_abomination.h"
#include "bosses/zombie_abomination_nazi.h"
#include "bosses/zombie_blue_man_boss.h"
#include "scene/schema.h"

namespace holdout {

void RegisterBossKindsComponents() {
  ComponentTypes::Register<ZombieAbomination>("ZombieAbomination");
  ComponentTypes::Register<ZombieAbominationListener>("ZombieAbominationListener");
  ComponentTypes::Register<ZombieAbominationNazi>("ZombieAbominationNazi");
  ComponentTypes::Register<ZombieBlueManBoss>("ZombieBlueManBoss");
  ComponentTypes::Register<ZombieBlueManBossListener>("ZombieBlueManBossListener");
  ComponentTypes::Register<SperryBallTurretBoss>("SperryBallTurretBoss");
  ComponentTypes::Register<SperryBallTurretBossListener>("SperryBallTurretBossListener");
}

}  // namespace holdout
