#pragma once

#include <memory>
#include <string>

#include "enemies/enemy_base.h"
#include "framework/fsm_state.h"
#include "framework/fsn_system.h"

namespace holdout {

class SurvivorBase;
struct TrackEntry;
struct ClipEvent;
template <class C>
class Schema;

/// A skeletal zombie that walks the level's route graph towards the nearest living survivor, strikes
/// him with its attack animation once he is in reach, and dies by an animation chosen by the killing
/// hit. The kinds of this shape set their names and numbers and override only what they do otherwise.
class RouteWalkerZombie : public EnemyBase {
 public:
  class MoveState;
  class AttState;
  class DeathState;
  class IdleState;

  static void Describe(Schema<RouteWalkerZombie>& schema);

  RouteWalkerZombie();
  ~RouteWalkerZombie() override;

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  /// Builds the four-state machine and starts it walking; runs at the first frame.
  void InitFSM();
  /// Completion of any animation on the skeleton; the attack's end decides whether to go on.
  void OnAnimationCompleted(const TrackEntry& entry);
  /// The reach check of Move and Idle: the survivor in reach becomes the target, and death comes
  /// before the attack. True when either was asked for.
  bool CheckDeathOrReach();

  FSNSystem fsm;
  std::string KnifeDieName = "Death_Head";
  std::string GunDieName = "Death_Normal";
  std::string BombDieBackName = "Death_BoomBack";
  std::string BombDieFrontName = "Death_BoomFront";
  std::string IdleName = "Idle";
  std::string DownName = "Down";
  std::string MoveName = "Walk";
  std::string AttName = "Attack";
  std::string AttackEventName = "Event_Att";
  Ref<SurvivorBase> _hitTarget;
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<AttState> attState;
  std::unique_ptr<DeathState> deathState;
  std::unique_ptr<IdleState> idleState;

 protected:
  /// The skin variant the kind draws; the argument when it has no skins of its own.
  virtual int ChooseVariant(int typeSet) { return typeSet; }
  /// Shows the variant's skin, or its burned skin.
  virtual void ApplySkin(int, bool) {}
  /// The kind's reach, part factors and other numbers, set after the model's set-up.
  virtual void SetUpKind() {}
  /// What the walk animation's time scale is on a segment walked at `currDist`.
  virtual float WalkTimeScale() const { return currDist; }
  /// The attack animation's time scale.
  virtual float AttackTimeScale() const { return 0.5f; }
  /// How much faster than it walked a burning zombie staggers to and fro.
  virtual float BurningStaggerRate() const { return 1.3f; }

  void Start() override { InitFSM(); }
  void Update() override;
  void OnDestroy() override;

 private:
  /// Hit colliders lead bullets back to this enemy; a skeletal zombie links every collider below it.
  void LinkHitColliders();

  int completeListener_ = 0;
};

}  // namespace holdout
