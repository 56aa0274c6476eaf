/*
 * Sets up and lands the lighter zombies that build on the walker. Init runs the common set-up and
 * calls two hooks each kind must fill: AddRelay before the body is layered, and SetUpReach before
 * InitFSM. Afterwards isFlying links air and ground: EndParachute and CheckLand both clear it and
 * bring the running clip back.
 */
#include "zombies/head_body_zombie.h"

#include "framework/qeth_debug.h"
#include "scene/schema.h"
#include "world/route_point_manager.h"
#include "world/tombstone.h"
#include "zombies/enemy_controller.h"

namespace holdout {

void HeadBodyZombie::Describe(Schema<HeadBodyZombie>& schema) { schema.Inherit<ZombieWalker>(); }

// Their clips know neither a walking gait nor the air: they only run and jump.
HeadBodyZombie::HeadBodyZombie() {
  PatrolName.clear();
  AirbornName.clear();
}

void HeadBodyZombie::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                          int baseOrderCount) {
  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  _isKickBack = false;
  AddRelay();
  _speedRate = 1;
  if (Node* body = AnimatorNode()) {
    SetLayer(_baseOrderCount, *body, "");
    if (_carringTombstone) SetMaskable(*body);
  }
  FindStart();
  _bodyHitRate = 1;
  SetUpReach();
  LinkHitColliders();
  PlaceAndFace(false);
  Turn();
  InitFSM();
  SetHPBarlayer();
}

RoutePointBase* HeadBodyZombie::FindTarget(Vec3 foot) const {
  RoutePointManager* markers = RoutePointManager::Instance();
  return markers ? markers->GetPointByDistance(RoutePointType::EnemyAttackPoint, _attRange, foot) : nullptr;
}

void HeadBodyZombie::StartParachute() { SetBool(RunName, false); }

void HeadBodyZombie::EndParachute() {
  SetTrigger(JumpName);
  if (_controller) _controller->ResetPrevGo();
  isFlying = false;
  if (InState(StateID::Z_Move)) SetBool(RunName, true);
}

void HeadBodyZombie::CheckLand() {
  // The flag is tested first because OnGround answers true once for each new ground; asking while
  // the body walks would use that answer up.
  if (!isFlying || !_controller || !_controller->OnGround(false)) return;
  Qeth_Debug::Log("land");
  isFlying = false;
  SetBool(RunName, true);
}

}  // namespace holdout
