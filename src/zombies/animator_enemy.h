#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "enemies/burning_run.h"
#include "enemies/enemy_base.h"
#include "framework/animator_listener.h"
#include "framework/fsm_state.h"
#include "framework/fsn_system.h"
#include "scene/node.h"

namespace holdout {

class Animator;

/// What every zombie played by an animator shares: its clip-event relay, its hit boxes, its state
/// machine, the boss-banner gate and the pause, and a death chosen by the killing hit, with the
/// burning run, that reports itself once and removes the body after a while.
class AnimatorEnemy : public EnemyBase {
 public:
  class DeathState;
  class IdleState;

  static void Describe(Schema<AnimatorEnemy>& schema);

  AnimatorEnemy();
  ~AnimatorEnemy() override;

  using EnemyBase::Init;
  /// Placed at `pos`, then set up as a wave item without a route.
  void Init(Vec3 pos, const EnemyData& enemyData, bool needMove, int typeSet, int baseOrderCount) override;
  void RemoveAllCollider() override;
  void OnDeath() override;
  void GetHitByPhysics(float power) override;

  /// Flips the body's facing; nothing in the game calls it.
  void Turn();

  // Clip events, through the relay on the animator's node; each does nothing where a kind has no use.
  virtual void Attack() {}
  virtual void AttackEnd() {}
  virtual void PlayWeaponAttackSound() {}
  virtual void OnLand() {}
  virtual void HitEnd();
  virtual void KickHitEnd();
  virtual void DieEnd() {}
  virtual void SetActive() {}

  bool InState(StateID id) const { return fsm.CurrentState() && fsm.CurrentState()->ID() == id; }

  Ref<Animator> animator;
  Ref<Collider> HeadCollider;
  Ref<Collider> FrontArmCollider;
  Ref<Collider> BackArmCollider;
  Ref<Collider> FrontLegCollider;
  Ref<Collider> BackLegCollider;
  Ref<Collider> BodyCollider;
  FSNSystem fsm;
  std::string HeadShootName = "die";
  std::string NormalDieName = "die2";
  std::string DiePhase2Name = "diePhase2";
  std::string RunName = "run";
  std::string AttackName = "attack";
  std::string Burning1Name = "dieBurning";
  std::string Burning2Name = "dieBurning2";
  std::string JumpName = "jump";
  std::string HitName = "hit";
  std::string KickBackName = "kickback";
  Ref<SurvivorBase> hitTarget;
  std::unique_ptr<DeathState> deathState;
  Vec3 prevPoint{0, 0, 0};

 protected:
  void Update() override;
  void OnDestroy() override;

  Node* AnimatorNode() const;
  /// The five states with the transitions every animator-driven kind shares, started in the move state.
  void StartMachine(FSMState& move, FSMState& hit, FSMState& attack, FSMState& death, FSMState& idle);
  /// The relay of type L on the animator's node, owned by this enemy.
  template <class L>
  void AddListener();
  /// The start marker of the route index, or where the enemy stands when it has none.
  void FindStart();
  /// Leads bullets from each hit box back to this enemy, head first.
  void LinkHitColliders();
  /// At the start marker unless a carrier brings it, the spawn voice, and the art turned to face -x.
  void PlaceAndFace(bool womanVoice);
  /// A recorded draw of the attack timer around `interval`.
  float DrawAttackTimer(float interval);

  /// One unpaused frame after the banner has gone.
  virtual void Step() = 0;
  /// Every frame after the banner, paused or not.
  virtual void StepAlways() {}
  /// The clip and push of the killing hit; adds to `delay` what the death takes longer.
  virtual void DeathReaction(float& delay);
  /// A frame of the dead body.
  virtual void DeathStep() {}
  /// Tells the registry of the death, once, as the death begins.
  virtual void ReportDeath();

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void SetAnimatorSpeed(float speed);
  /// The rate the clips play at: the kind's and the speed band's.
  float RateNow() const { return _speedRate * _bandsSpeedRate; }
  void Request(Transition transition) { fsm.PerformTransition(transition); }
  void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
  void PlayDeathSound();
  /// The blast that the bomb carriers end with.
  void Explode(Vec3 at);

  friend class DeathState;
};

/// Falls by the killing hit's clip, or first burns, running to and fro.
class AnimatorEnemy::DeathState : public FSMState, public BurningRun {
 public:
  explicit DeathState(AnimatorEnemy* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;
  void StartBurning();
  void CheckDirt();

  AnimatorEnemy* target;
  bool isBurning = false;
};

/// Never entered: nothing asks for it.
class AnimatorEnemy::IdleState : public FSMState {
 public:
  explicit IdleState(AnimatorEnemy* owner) : target(owner) { stateID = StateID::Z_Idle; }
  void DoUpdate() override {}

  AnimatorEnemy* target;
};

/// Passes an animator-driven enemy's clip events on to it; each kind names its own.
class AnimatorEnemyListener : public AnimatorListener<AnimatorEnemy> {
 public:
  static void Describe(Schema<AnimatorEnemyListener>& schema);

 private:
  template <void (AnimatorEnemy::*Method)()>
  void Relay() {
    if (AnimatorEnemy* owner = GetOwner()) (owner->*Method)();
  }
};

template <class L>
void AnimatorEnemy::AddListener() {
  if (Node* node = AnimatorNode()) node->AddComponent<L>()->SetOwner(this);
}

}  // namespace holdout
