/*
 * Drives an animated enemy from its spawn to the removal of its body. StartMachine wires the
 * states, Update advances them once the boss warning is over, and clip events come back through
 * the listener to virtual methods that a kind may override. A death request leads into DeathState,
 * which picks the reaction, schedules the removal and reports the death, and can also run the
 * burning body about until its time is up. FindStart has to come before PlaceAndFace, which uses
 * the start node and the scale it stores.
 */
#include "zombies/animator_enemy.h"

#include <glm/geometric.hpp>

#include "animation/animator.h"
#include "data/all_level_data.h"
#include "enemies/enemy_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/tools.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/route_point_manager.h"
#include "zombies/enemy_controller.h"
#include "zombies/ragdoll.h"

namespace holdout {

namespace {
constexpr float kBurningFireSeconds = 10;
// Multiplies the step of the burning run in DeathState::DoUpdate.
constexpr float kBurningRunRate = 1.5f;
constexpr float kBombEffectSeconds = 5;
constexpr float kBombShake = 0.1f;
constexpr float kBombPitch = 1.75f;
}  // namespace

void AnimatorEnemy::Describe(Schema<AnimatorEnemy>& schema) {
  schema.Inherit<EnemyBase>();
  schema.Field("animator", &AnimatorEnemy::animator);
  schema.Field("HeadCollider", &AnimatorEnemy::HeadCollider);
  schema.Field("FrontArmCollider", &AnimatorEnemy::FrontArmCollider);
  schema.Field("BackArmCollider", &AnimatorEnemy::BackArmCollider);
  schema.Field("FrontLegCollider", &AnimatorEnemy::FrontLegCollider);
  schema.Field("BackLegCollider", &AnimatorEnemy::BackLegCollider);
  schema.Field("BodyCollider", &AnimatorEnemy::BodyCollider);
}

// Defined here, where DeathState is a complete type, because the unique_ptr member needs that to
// delete it.
AnimatorEnemy::AnimatorEnemy() = default;
AnimatorEnemy::~AnimatorEnemy() = default;

void AnimatorEnemy::Init(Vec3 pos, const EnemyData& enemyData, bool needMoveNow, int typeSet,
                         int baseOrderCount) {
  // Without a controller the position is not applied, and the enemy is set up where its node
  // already is.
  if (EnemyController* body = GetComponent<EnemyController>()) body->SetPostion(pos);
  ItemData item;
  item.type = enemyData.type;
  // FindStart looks for a marker only from index 0 up, so -1 means no route.
  item.routeIndex = -1;
  Init(item, enemyData, needMoveNow, typeSet, baseOrderCount);
}

Node* AnimatorEnemy::AnimatorNode() const { return animator ? &animator->GetNode() : nullptr; }

void AnimatorEnemy::FindStart() {
  // Taken before PlaceAndFace mirrors the node, so that it holds the unmirrored scale.
  startScaleX = GetNode().LocalScale().x;
  Node* marker = nullptr;
  if (routeIndex >= 0)
    if (RoutePointManager* markers = RoutePointManager::Instance())
      marker = markers->GetPoint(RoutePointType::EnemyStartPoint, routeIndex);
  // Without its start marker an enemy starts where it stands.
  startPos = marker ? marker : &GetNode();
  _headCollider = HeadCollider ? &HeadCollider->GetNode() : nullptr;
}

void AnimatorEnemy::LinkHitColliders() {
  for (Collider* collider : {HeadCollider.Get(), FrontArmCollider.Get(), BackArmCollider.Get(),
                             FrontLegCollider.Get(), BackLegCollider.Get(), BodyCollider.Get()})
    if (collider) SetCollider(collider);
}

float AnimatorEnemy::DrawAttackTimer(float interval) {
  // With a spread of 0.2 and an interval of 2 the timer falls between 1.6 and 2.4.
  return GetRandom(1 - _attackInvokeFloat, 1 + _attackInvokeFloat) * interval;
}

void AnimatorEnemy::PlaceAndFace(bool womanVoice) {
  // A carried enemy stays with its carrier, and one without a route is already in place; moving
  // either would tear it from its spot.
  if (!_isCarring && routeIndex >= 0 && _controller) _controller->SetPostion(startPos->Position());
  if (MyAudioManager* audio = MyAudioManager::Instance()) {
    const std::string voice =
        womanVoice
            ? AudioName::GetAudioByIndex(AudioName::ZombieWomanSpawn, -1)
            : AudioName::GetAudioByIndex(AudioName::ZombiesSpawn, Random::Range(0.0f, 1.0f) > 0.5f ? 2 : 4);
    audio->Play(voice, startPos->Position(), false, false);
  }
  const Vec3 scale = GetNode().LocalScale();
  // Built from the stored scale and not from the current one, so a second call gives the same
  // facing instead of flipping back: 0.5 becomes -0.5 both times.
  GetNode().SetLocalScale({-startScaleX, scale.y, scale.z});
}

void AnimatorEnemy::Turn() {
  if (_controller) _controller->Turn();
}

void AnimatorEnemy::StartMachine(FSMState& move, FSMState& hit, FSMState& attack, FSMState& death,
                                 FSMState& idle) {
  struct Link {
    FSMState* from;
    Transition transition;
    StateID to;
  };
  // Death has no way out in this table, so a late hit or attack request finds no link from it.
  // Idle has none either, and a hit can lead back to moving or attacking.
  const Link links[] = {{&move, Transition::Z_NeedAttack, StateID::Z_Attack},
                        {&move, Transition::Z_NeedDeath, StateID::Z_Death},
                        {&move, Transition::Z_CantFindTarget, StateID::Z_Idle},
                        {&move, Transition::Z_BeHit, StateID::Z_BeHit},
                        {&attack, Transition::Z_NeedMove, StateID::Z_Move},
                        {&attack, Transition::Z_NeedDeath, StateID::Z_Death},
                        {&attack, Transition::Z_BeHit, StateID::Z_BeHit},
                        {&hit, Transition::Z_NeedMove, StateID::Z_Move},
                        {&hit, Transition::Z_NeedAttack, StateID::Z_Attack},
                        {&hit, Transition::Z_NeedDeath, StateID::Z_Death}};
  for (const Link& link : links) link.from->AddTransition(link.transition, link.to);
  for (FSMState* state : {&move, &hit, &attack, &death, &idle}) fsm.AddState(state);
  // The machine starts last, when the states and their links are in place; until then Update finds
  // no current state and returns.
  fsm.Start(StateID::Z_Move);
}

// The frame.

void AnimatorEnemy::Update() {
  // Only ever sets the flag, so an enemy that has begun to work goes on even if the check later
  // turns false.
  if (BossWarningCheck()) readyToWork = true;
  if (!readyToWork || !fsm.CurrentState()) return;
  const GameUIManager* hud = GameUIManager::Instance();
  // Without a HUD there is no pause, and the step runs.
  if (!hud || !hud->isPause) Step();
  StepAlways();
}

void AnimatorEnemy::OnDestroy() {
  if (fsm.CurrentState()) fsm.CurrentState()->DoDestroy();
}

// Animator and sound helpers.

void AnimatorEnemy::SetBool(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

bool AnimatorEnemy::GetBool(const std::string& name) const { return animator && animator->GetBool(name); }

void AnimatorEnemy::SetTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void AnimatorEnemy::SetAnimatorSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

void AnimatorEnemy::PlaySound(std::string_view name, float volume, float pitch) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(name), Position(), volume, pitch, false, false);
}

void AnimatorEnemy::PlayDeathSound() {
  PlaySound(AudioName::GetAudioByIndex(AudioName::ZombieDeath, _isMan ? 2 : 1));
}

void AnimatorEnemy::Explode(Vec3 at) {
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::MissileHit, at, kBombEffectSeconds);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(kBombShake);
  PlaySound(AudioName::BigBoom, 1, kBombPitch);
}

// Shared model operations and clip events.

void AnimatorEnemy::HitEnd() { SetBool(HitName, false); }

void AnimatorEnemy::KickHitEnd() { SetBool(KickBackName, false); }

void AnimatorEnemy::GetHitByPhysics(float power) {
  if (_controller) _controller->Repel(power);
}

void AnimatorEnemy::RemoveAllCollider() {
  Node* node = AnimatorNode();
  if (!node) return;
  // Collected first and destroyed afterwards, so that the tree is not changed during the walk. The
  // walk begins at the children, which leaves colliders on the animator's own node alone.
  std::vector<Collider*> colliders;
  for (Node* child : node->Children()) child->GetComponentsInChildren(colliders, true);
  for (Collider* collider : colliders) Destroy(collider);
}

// Asks for the transition only; the clip, the removal and the report follow when DeathState is
// entered.
void AnimatorEnemy::OnDeath() { Request(Transition::Z_NeedDeath); }

void AnimatorEnemy::DeathReaction(float&) {
  // A headshot has its own clip and goes without the death voice. The delay stays as it was; a
  // kind that needs longer overrides this and adds to it.
  SetTrigger(_finalBehitPart == EnemyHitType::HEADSHOOT ? HeadShootName : NormalDieName);
  if (_finalBehitPart != EnemyHitType::HEADSHOOT) PlayDeathSound();
}

void AnimatorEnemy::ReportDeath() {
  if (EnemyManager* registry = EnemyManager::Instance()) registry->EnemyDeath(this, IsDe);
}

// Death.

AnimatorEnemy::DeathState::DeathState(AnimatorEnemy* owner) : target(owner) { stateID = StateID::Z_Death; }

void AnimatorEnemy::DeathState::DoBeforeEntering() {
  AnimatorEnemy& z = *target;
  // Cleared before the reaction, so that a reaction which calls StartBurning is not undone.
  isBurning = false;
  float delay = EnemyRemovalDelay();
  // Has to run before Destroy, as it may lengthen the delay: 5 seconds with 2 added removes the
  // body after 7.
  z.DeathReaction(delay);
  Destroy(&z.GetNode(), delay);
  z.ReportDeath();
}

void AnimatorEnemy::DeathState::StartBurning() {
  AnimatorEnemy& z = *target;
  z.SetTrigger(Random::Range(0.0f, 1.0f) > 0.5f ? z.Burning1Name : z.Burning2Name);
  isBurning = true;
  // Stretches the stored time by up to a fifth, so 3 seconds become 3 to 3.6. It changes the field
  // itself, so a second call would stretch it again.
  z._burningTime *= Random::Range(1.0f, 1.2f);
  // An enemy that walks no route has no next point: it burns where it stands.
  const Vec3 next = z.nextPos ? z.nextPos->Position() : z.Position();
  const Vec3 previous = z.nextPos ? z.prevPoint : z.Position();
  const bool forward = Random::Range(0, 2) == 1;
  Start(previous, next, forward);
  if (ParticlesManager* effects = ParticlesManager::Instance()) {
    Node* fire = effects->CreateParticleWithChangeOrder(
        ParticlesManager::Burning, z.WeightCenter ? z.WeightCenter->Position() : z.Position(), &z.GetNode(),
        kBurningFireSeconds, z.WeightPart.Get(), true);
    if (fire) ParticlesManager::SetOrderInSort(*fire, z._baseOrderCount);
  }
  CheckDirt();
}

void AnimatorEnemy::DeathState::DoUpdate() {
  target->DeathStep();
  if (!isBurning) return;
  AnimatorEnemy& z = *target;
  const float dt = Time::DeltaTime();
  z._burningTimer += dt;
  // Tested before isDown, so a burning body that has gone down still reaches its second death clip
  // on time.
  if (z._burningTimer >= z._burningTime) {
    isBurning = false;
    z.SetTrigger(z.DiePhase2Name);
    return;
  }
  if (z.isDown) return;
  // This is the Turn of BurningRun, not the enemy's own; when it returns true the direction is
  // worked out afresh.
  if (Turn(z.Position(), dt)) CheckDirt();
  // With a currDist of 2 and a frame of 0.02 seconds the body moves 0.06.
  z.GetNode().SetPosition(z.Position() + Away() * z.currDist * dt * kBurningRunRate);
}

void AnimatorEnemy::DeathState::CheckDirt() {
  AnimatorEnemy& z = *target;
  // An angle of 0 gives back, 80 bottomBack, 100 bottomForward and 180 forward. The upper limits
  // belong to their band, so 75 is still back, while exactly -90 falls through to forward.
  const float a = Tools::Angle_360(secondPoint, firstPoint);
  z.currDirt = a > -90 && a <= 75   ? eightDirt::back
               : a > 75 && a <= 90  ? eightDirt::bottomBack
               : a > 90 && a <= 105 ? eightDirt::bottomForward
                                    : eightDirt::forward;
  z.acceleration = 0;
  // The two bottom directions leave isDown as it was.
  if (z.currDirt == eightDirt::back || z.currDirt == eightDirt::forward) z.isDown = false;
}

// Relay.

void AnimatorEnemyListener::Describe(Schema<AnimatorEnemyListener>& schema) {
  // Each name is bound to its own instance of Relay, which calls through a member pointer, so a
  // kind's override is the one that runs.
  schema.Event("Attack", &AnimatorEnemyListener::Relay<&AnimatorEnemy::Attack>)
      .Event("AttackEnd", &AnimatorEnemyListener::Relay<&AnimatorEnemy::AttackEnd>)
      .Event("PlayWeaponAttackSound", &AnimatorEnemyListener::Relay<&AnimatorEnemy::PlayWeaponAttackSound>)
      .Event("OnLand", &AnimatorEnemyListener::Relay<&AnimatorEnemy::OnLand>)
      .Event("HitEnd", &AnimatorEnemyListener::Relay<&AnimatorEnemy::HitEnd>)
      .Event("KickHitEnd", &AnimatorEnemyListener::Relay<&AnimatorEnemy::KickHitEnd>)
      .Event("DieEnd", &AnimatorEnemyListener::Relay<&AnimatorEnemy::DieEnd>)
      .Event("SetActive", &AnimatorEnemyListener::Relay<&AnimatorEnemy::SetActive>);
}

}  // namespace holdout
