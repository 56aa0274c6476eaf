/*
 * Ties the enemy component classes to the names that content uses for them.
 * RegisterEnemiesComponents enters each class under a string, and the Describe functions here list
 * the fields content may set, either a class's own or those taken over from EnemyBase.
 */
#include "enemies/enemies_components.h"

#include "enemies/behaviourless_types.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_pointer.h"
#include "enemies/enemy_productor.h"
#include "enemies/floater_zombie.h"
#include "enemies/normal_zombie2.h"
#include "enemies/route_walker_kinds.h"
#include "enemies/sheild_listener.h"
#include "enemies/zombie_controller.h"
#include "scene/schema.h"

namespace holdout {

// The class has no fields of its own, so Inherit is what lets content set the EnemyBase points,
// bars and flags on it.
void AnimatorEnemyBase::Describe(Schema<AnimatorEnemyBase>& schema) { schema.Inherit<EnemyBase>(); }

void IrritabilityZombie::Describe(Schema<IrritabilityZombie>& schema) { schema.Inherit<EnemyBase>(); }

// The strings are the keys content uses, so their spelling has to stay in step with the content
// even if a member is renamed.
void ZombieTarget::Describe(Schema<ZombieTarget>& schema) {
  schema.Field("ZombieStartUpPoint", &ZombieTarget::ZombieStartUpPoint);
  schema.Field("ZombieStartButtomPoint", &ZombieTarget::ZombieStartButtomPoint);
  schema.Field("ZombieEndUpPoint", &ZombieTarget::ZombieEndUpPoint);
  schema.Field("ZombieEndButtomPoint", &ZombieTarget::ZombieEndButtomPoint);
}

// A new enemy component needs its own line here before content can name it; changing a string
// breaks content that uses the old one.
void RegisterEnemiesComponents() {
  ComponentTypes::Register<EnemyBase>("EnemyBase");
  ComponentTypes::Register<EnemyManager>("EnemyManager");
  ComponentTypes::Register<EnemyProductor>("EnemyProductor");
  ComponentTypes::Register<EnemyPointer>("EnemyPointer");
  ComponentTypes::Register<ZombieController>("ZombieController");
  ComponentTypes::Register<SheildListener>("SheildListener");
  ComponentTypes::Register<NormalZombie2>("NormalZombie2");
  ComponentTypes::Register<NormalZombie>("NormalZombie");
  ComponentTypes::Register<FatCookZombie>("FatCookZombie");
  ComponentTypes::Register<RunnerZombie>("RunnerZombie");
  ComponentTypes::Register<TitanZombie>("TitanZombie");
  ComponentTypes::Register<FloaterZombie>("FloaterZombie");
  ComponentTypes::Register<AnimatorEnemyBase>("AnimatorEnemyBase");
  ComponentTypes::Register<IrritabilityZombie>("IrritabilityZombie");
  ComponentTypes::Register<HeadCollic>("HeadCollic");
  ComponentTypes::Register<ZombieBossMan>("ZombieBossMan");
  ComponentTypes::Register<TankBoss>("TankBoss");
  ComponentTypes::Register<ZombieTarget>("ZombieTarget");
}

}  // namespace holdout
