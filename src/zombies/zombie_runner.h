#pragma once

#include <memory>
#include <string>

#include "enemies/enemy_base.h"
#include "framework/animator_listener.h"
#include "framework/fsm_state.h"
#include "framework/fsn_system.h"

namespace holdout {

class Animator;
class GhostSprite;
class Ragdoll;
class Template;
enum class RemovableBodyPart;

/// The zombie that runs along the ground on its physics body toward the markers in front of the
/// survivors, strikes them, staggers when hit, jumps walls and markers, loses arms to hits, and dies
/// into a ragdoll. Its kinds rage, raise a shield, split, throw clubs from afar or blow themselves up.
class ZombieRunner : public EnemyBase {
 public:
  class MoveState;
  class AttState;
  class DeathState;
  class IdleState;
  class HitState;

  static void Describe(Schema<ZombieRunner>& schema);

  ZombieRunner();
  ~ZombieRunner() override;

  void SetDerivatives(float hp) override;
  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  void Init(Vec3 pos, const EnemyData& enemyData, bool needMove, int typeSet, int baseOrderCount) override;
  void ChangeToMoveState() override;
  void StartParachute() override;
  void EndParachute() override;
  void ProductDerivatives(DerivativesType type) override;
  void SetBodyFree() override;
  void RemoveAllCollider() override;
  void HitCheck() override;
  void Fall() override;
  void CheckLandWhenCatch() override;
  void OnDown() override;
  void OnDeath() override;
  void ShieldPhysics() override;
  void CheckLand() override;
  void HeadGetHit(float damage) override;
  void ArmGetHit(float damage, bool isLeft) override;
  void LegGetHit(float damage, bool isLeft) override;
  void GetHitByPhysics(float power) override;
  void ShieldDeath() override;

  void Turn();

  // Clip events, through the relay on the animator's node.
  void Attack();
  void AttackEnd();
  void PlayWeaponAttackSound();
  void OnLand();
  void HitEnd();
  void KickHitEnd();
  void DieEnd();

  /// The suicide bomber's blast at its first marker.
  void BombActive();
  void RemovePart(RemovableBodyPart part, Vec2 pos, float power);
  /// Two distinct limbs torn off by a blast.
  void RemoveAll(Vec2 pos, float power);

  Animator* GetAnimator() const;
  bool FarMode() const { return canFarAttackMode; }
  FSNSystem& FSM() { return fsm; }

  Ref<Animator> animator;
  Ref<Node> Ragdoll;
  Ref<Collider> HeadCollider;
  Ref<Collider> FrontArmCollider;
  Ref<Collider> BackArmCollider;
  Ref<Collider> FrontLegCollider;
  Ref<Collider> BackLegCollider;
  Ref<Collider> BodyCollider;
  FSNSystem fsm;
  std::string HeadShootName = "die";
  std::string NormalDieName = "die2";
  std::string DieKickBackName = "dieKickback";
  std::string DieKickforwardName = "dieKickforward";
  std::string DiePhase2Name = "diePhase2";
  std::string PatrolName = "patrol";
  std::string RunName = "run";
  std::string AttackName = "attack";
  std::string Burning1Name = "dieBurning";
  std::string Burning2Name = "dieBurning2";
  std::string JumpName = "jump";
  std::string AirbornName = "airborn";
  std::string HitName = "hit";
  std::string KickBackName = "kickback";
  std::string KickBackwardsName = "kickBackwards";
  Ref<SurvivorBase> hitTarget;
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<AttState> attState;
  std::unique_ptr<DeathState> deathState;
  std::unique_ptr<IdleState> idleState;
  std::unique_ptr<HitState> hitState;
  Vec3 prevPoint{0, 0, 0};
  bool canRage = false;
  bool canJumpOverSimpleObs = false;
  Ref<EnemyAttackPoint> ignoreAttackPoint;
  bool canFarAttackMode = false;
  std::shared_ptr<Template> ThrowenObj;
  Ref<Node> FarAttPart;
  bool canDivide = false;
  Ref<GhostSprite> ghost;
  float divideTime = 0;
  Ref<Node> Boomer;
  Ref<Node> BombPoint;

 protected:
  void Update() override;
  void OnDestroy() override;

  /// The state machine of the five states, started walking.
  void InitFSM();
  bool InState(StateID id) const { return fsm.CurrentState() && fsm.CurrentState()->ID() == id; }
  void Request(Transition transition) { fsm.PerformTransition(transition); }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void SetAnimatorSpeed(float speed);
  /// Gait back on after a landing or a ride: running, and walking unless raging.
  void ResumeGait();
  /// Off the ground: the flag, the clip and the sound where the take-off makes one.
  void TakeOff(bool withSound);
  /// The speed the clips play at: the kind's rate and the speed band.
  float RateNow() const { return _speedRate * _bandsSpeedRate; }
  void PlaySound(std::string_view name, float volume = 1, float pitch = 1);

 private:
  void SetUpKind();
  void CheckJump();
  void LandBugCheck();
  void CheckRage();
  void Divide();
  void ThrowClubs();
  void HideShield();
  void SetHitColliders(bool enabled);
  /// The ragdoll holder's component, when it has one.
  holdout::Ragdoll* Loose() const;
  /// Activates the ragdoll once; the body is let go first.
  void TurnLoose();
};

/// Passes the runner's clip events on to it.
class ZombieRunnerListener final : public AnimatorListener<ZombieRunner> {
 public:
  static void Describe(Schema<ZombieRunnerListener>& schema);

 private:
  template <void (ZombieRunner::*Method)()>
  void Relay() {
    if (ZombieRunner* owner = owner_.Get()) (owner->*Method)();
  }
};

}  // namespace holdout
