/*
 * Flies a translucent bomber in a straight line and ends it by contact or by damage. Init picks
 * the survivor's marker, fixes the direction and builds a flight state and a death state; Step
 * then updates the current state. Touching a survivor makes the bomber explode and request its own
 * death, while DeathReaction picks the response to the way it was killed and DeathStep fades the
 * renderers that Init collected in clips.
 */
#include "zombies/zombie_boomer.h"

#include <glm/geometric.hpp>

#include "framework/ghost_sprite.h"
#include "framework/physics_layers.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_hit_listener.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {
constexpr float kTargetRange = 10000;
constexpr float kGhostLife = 0.3f;
constexpr float kGhostDensity = 0.03f;
constexpr float kGhostReach = 1.5f;
constexpr char kBulletsLayer[] = "Bullets";
}  // namespace

void ZombieBoomer::Describe(Schema<ZombieBoomer>& schema) {
  schema.Inherit<AnimatorEnemy>();
  schema.Field("Flames", &ZombieBoomer::Flames);
  schema.Field("Boomer", &ZombieBoomer::Boomer);
}

void ZombieBoomerListener::Describe(Schema<ZombieBoomerListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
}

// Defined here, where MoveState is complete, because unique_ptr needs the full type to delete it.
ZombieBoomer::ZombieBoomer() = default;
ZombieBoomer::~ZombieBoomer() = default;

void ZombieBoomer::Init(const ItemData& data, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                        int baseOrderCount) {
  clips.clear();
  RoutePointManager* markers = RoutePointManager::Instance();
  const RoutePointBase* marker =
      markers ? markers->GetSurvivorPointByDistance(kTargetRange, Position()) : nullptr;
  if (!marker) {
    // With no survivor to fly at, the bomber has no business in the level.
    Destroy(&GetNode());
    return;
  }
  ghost = GetComponent<GhostSprite>();
  if (ghost) ghost->lifeCycle = kGhostLife;
  alphaOutSpeed = 0.3f;
  startAlpha = 0.65f;
  std::vector<SpriteRenderer*> sprites;
  for (Node* child : GetNode().Children()) child->GetComponentsInChildren(sprites, true);
  for (SpriteRenderer* sprite : sprites) {
    clips.emplace_back(sprite);
    sprite->SetColor(sprite->GetColor().WithAlpha(startAlpha));
  }

  EnemyBase::Init(data, enemyData, needMoveNow, typeSet, baseOrderCount);
  _isKickBack = false;
  _isRaging = false;
  _speedRate = 1;
  AddListener<ZombieBoomerListener>();
  SetLayer(_baseOrderCount, GetNode(), kBulletsLayer);
  FindStart();
  _bodyHitRate = _ArmHitRate = _LegHitRate = 1;
  LinkHitColliders();
  PlaceAndFace(!_isMan);
  // Its line starts where it was placed: a wave's bomber flies from its start marker.
  const Vec3 line = marker->GetNode().Position() - Position();
  // Normalized once, so the bomber does not follow a marker that moves later. If it starts exactly
  // on the marker the direction is zero and it hangs in place.
  moveTargetDirect = glm::length(line) > 0 ? glm::normalize(line) : Vec3(0);
  Turn();
  // The state copies _speed here; a later change to _speed does not reach the flight.
  moveState = std::make_unique<MoveState>(this, _speed);
  deathState = std::make_unique<DeathState>(this);
  moveState->AddTransition(Transition::Z_NeedDeath, StateID::Z_Death);
  fsm.AddState(moveState.get());
  fsm.AddState(deathState.get());
  fsm.Start(StateID::Z_Move);
  SetHPBarlayer();
}

void ZombieBoomer::Step() {
  HpCheckChanged();
  if (HPSlider) ChangeHpBar();
  HPBarHide();
  AccBandsUpdate();
  fsm.CurrentState()->DoUpdate();
  HitCheck();
}

void ZombieBoomer::HitCheck() {
  if (!_needBeHit) return;
  SetBool(HitName, true);
  if (NeedStiff && !InState(StateID::Z_BeHit) && !_isDeath) {
    SetBool(RunName, false);
    Request(Transition::Z_BeHit);
  }
  _needBeHit = false;
}

void ZombieBoomer::OnTriggerEnter(Collider& collision) {
  EnemyBase::OnTriggerEnter(collision);
  if (!InState(StateID::Z_Move) || _isDeath || collision.GetNode().Layer() != PhysicsLayers::SurvivorHit)
    return;
  SurvivorHitListener* shl = collision.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!shl) return;  // nothing there to hurt
  shl->GetHit(_damage);
  // Marked dead before the blast, so another contact arriving after this fails the check above and
  // cannot deal the damage twice.
  _isDeath = true;
  _hp = 0;
  Explode(Position());
  if (Boomer) Boomer->SetActive(false);
  Request(Transition::Z_NeedDeath);
}

void ZombieBoomer::DeathReaction(float& delay) {
  switch (_finalBehitPart) {
    case EnemyHitType::HEADSHOOT:
      SetTrigger(HeadShootName);
      break;
    case EnemyHitType::BOOMRIGHT:
    case EnemyHitType::BOOMLEFT:
      SetTrigger(HeadShootName);
      if (_controller) _controller->BombPower(_boomPoint, boomPower, false);
      break;
    case EnemyHitType::BURNING:
      deathState->StartBurning();
      // Added to the caller's delay rather than replacing it, so the burning has its own time.
      delay += _burningTime;
      break;
    default:
      SetTrigger(HeadShootName);
      PlayDeathSound();
      break;
  }
  RemoveAllCollider();
  for (const Ref<Node>& flame : Flames)
    if (flame) flame->SetActive(false);
  RelieveSelf();
  // Dropped last, since the blast case above still pushes the body through it.
  _controller = nullptr;
}

void ZombieBoomer::DeathStep() {
  const float fade = alphaOutSpeed * Time::DeltaTime();
  for (const Ref<SpriteRenderer>& clip : clips) {
    if (!clip) continue;
    const Color color = clip->GetColor();
    // From the starting 0.65 at 0.3 a second, the fade takes about 2.2 seconds. The last step may
    // take alpha just under zero, after which the test leaves the sprite alone.
    if (color.a >= 0) clip->SetColor(color.WithAlpha(color.a - fade));
  }
}

// Flight.

ZombieBoomer::MoveState::MoveState(ZombieBoomer* owner, float speedNow) : target(owner), speed(speedNow) {
  stateID = StateID::Z_Move;
}

void ZombieBoomer::MoveState::DoBeforeEntering() {
  // The running clip and its pace are set on the first entry only; DoBeforeLeaving puts the
  // animator back to speed 1.
  if (!firstSet) return;
  firstSet = false;
  target->SetBool(target->RunName, true);
  target->SetAnimatorSpeed(target->_animatorSpeed * target->RateNow());
}

void ZombieBoomer::MoveState::DoBeforeLeaving() { target->SetAnimatorSpeed(1); }

void ZombieBoomer::MoveState::DoUpdate() {
  ZombieBoomer& z = *target;
  const float dt = Time::DeltaTime();
  ghostTimer += dt;
  // With frames of 0.02 s the timer reads 0.02, 0.04, 0.06, so an after-image is laid on every
  // third frame. The trail runs back from the present position over 1.5 frame steps: at speed 4
  // that is 0.12.
  if (ghostTimer > ghostInvoke) {
    ghostTimer = 0;
    if (z.ghost)
      z.ghost->GhostByPos(z.Position(), z.Position() - z.moveTargetDirect * speed * dt * kGhostReach,
                          kGhostDensity);
  }
  z.GetNode().SetPosition(z.Position() + z.moveTargetDirect * speed * dt);
  z.prevPoint = z.Position();
}

}  // namespace holdout
