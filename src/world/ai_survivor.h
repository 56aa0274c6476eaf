#pragma once

#include <memory>
#include <string>

#include "framework/fsm_state.h"
#include "framework/fsn_system.h"
#include "scene/math.h"
#include "world/survivor_base.h"

namespace holdout {

class EnemyBase;
class Skeleton;
struct TrackEntry;
struct ClipEvent;
template <class C>
class Schema;

/// A computer-controlled survivor drawn by a skeleton: it walks the route graph to its end waypoint,
/// flinches at hits, falls dead for good, and waits at the end in a way each kind decides.
class AISurvivor : public SurvivorBase {
 public:
  class MoveState;
  class BeHitState;
  class DeathState;

  static void Describe(Schema<AISurvivor>& schema);

  AISurvivor();
  ~AISurvivor() override;

  void Init(SurvivorData data) override;
  void GetHit(float damage, DamageType damageType) override;
  void MoveTo(int pointIndex) override;
  void OnAnimationCompleted(const TrackEntry& entry);
  void OnAnimationStarted(const TrackEntry&) {}

  /// The current state's id, or none before the first frame.
  StateID CurrentStateID() const;
  Skeleton* Animation() const { return _animation.Get(); }
  /// Plays an animation looping on track 0 unless it is playing already, at the given track speed.
  void KeepLooping(const std::string& animation, float trackSpeed);
  /// Plays an animation once on a track, at the given track speed.
  void PlayOnce(int track, const std::string& animation, float trackSpeed);
  /// Mirrors the figure to face a point: mirrored when it lies to the left.
  void Face(const Vec3& point);
  Vec3 ShootPosition() const;
  /// The nearest zombie within reach of the shooting point.
  EnemyBase* FindTarget() const;
  /// The shooting point lies between the zombie's feet and head.
  bool InHeightBand(const EnemyBase& enemy) const;
  bool InReach(const EnemyBase& enemy) const;

  Ref<Skeleton> _animation;
  FSNSystem fsm;
  std::string BeHitName = "BeHit";
  std::string DeathName = "Death";
  std::string IdleName = "Idle";
  std::string PistolIdleName = "Pistol_Idle";
  std::string PistolAttName = "Pistol_Att";
  std::string DownName = "Down";
  std::string MoveName = "Run";
  std::string PistolReloadName = "Pistol_Reload";
  std::string WarningName = "Warning";
  std::string AttackEventName = "Event_Shoot";
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<BeHitState> beHitState;
  std::unique_ptr<DeathState> deathState;
  std::unique_ptr<FSMState> idleState;

 protected:
  /// The kind's waiting state at the end of a walk.
  virtual std::unique_ptr<FSMState> MakeIdleState() = 0;
  /// Whether finishing this animation ends a flinch.
  virtual bool EndsHit(const std::string& animation) const { return animation == BeHitName; }
  /// A completion seen while waiting.
  virtual void IdleAnimationCompleted(const std::string&) {}
  virtual float KindDamage() const = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitFSM();
  int completeListener_ = 0;
  int startListener_ = 0;
};

/// Walks the edges of the route from waypoint to waypoint, or slides down a steep one.
class AISurvivor::MoveState : public FSMState {
 public:
  enum class dirt { none = 0, forward = 1, up = 2, back = 3, down = 4 };

  explicit MoveState(AISurvivor* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  void FindWay();
  void CheckDirt();
  void Move();

  AISurvivor* target;
  float speed = 1.5f;
  Ref<Node> prevPos;
  Ref<Node> nextPos;
  float currDist = 0;
  float acceleration = 0;
  dirt currDirt = dirt::forward;
  bool isDown = false;
};

/// Plays the flinch, then goes back to walking or waiting.
class AISurvivor::BeHitState : public FSMState {
 public:
  explicit BeHitState(AISurvivor* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override {}
  /// The flinch has played: back to the state it interrupted.
  void Recover();

  AISurvivor* target;
};

/// Falls; there is no way out.
class AISurvivor::DeathState : public FSMState {
 public:
  explicit DeathState(AISurvivor* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override {}

  AISurvivor* target;
};

}  // namespace holdout
