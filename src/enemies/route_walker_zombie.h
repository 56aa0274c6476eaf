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

/// How a kind of route walker behaves where the kinds differ; the defaults are the common walker's.
struct WalkerTraits {
  /// The wave's spawn number reaches the model's set-up; otherwise the walker counts as spawn 0.
  bool passesSpawnNumber = false;
  /// Steep segments are slid down, gathering speed; otherwise walked at the segment's speed.
  bool slides = true;
  /// Move gives up walking when the zombie is told not to move.
  bool checksNeedMove = true;
  /// Idle loops with a random facing and walks again once told to move; otherwise it plays once.
  bool idleLeaves = true;
  /// Walk time scale: `currDist` times this, or exactly this when `walkScaleFixed`.
  float walkScale = 1;
  bool walkScaleFixed = false;
  float attackScale = 0.5f;
  /// How fire kills: staggering to and fro at `staggerRate` times the walk, as a plain shot death, or
  /// burning where it stands.
  enum class Burning { Stagger, Plain, Standing } burning = Burning::Stagger;
  float staggerRate = 1.3f;
  /// The track a death animation plays on, and whether every track is cleared before it.
  int deathTrack = 0;
  bool deathClearsTracks = false;
  /// Blasts fall towards or away from the blast by the zombie's facing, not only by the blast's side.
  bool blastByFacing = false;
  /// The state machine steps after every frame's per-frame steps.
  bool lateStep = false;
};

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
  /// Played while burning; empty for the kinds that burn in their walk.
  std::string BurningName;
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
  float WalkTimeScale() const {
    return traits.walkScaleFixed ? traits.walkScale : currDist * traits.walkScale;
  }
  /// The death animation of the killing hit, played once; a burning death is not among them.
  virtual void PlayDeath();
  /// Runs when a death has been counted; a kind adds what its fall sounds or shakes like.
  virtual void AfterDeath() {}
  /// The animation of a state entered, and the handlers a kind hangs on it.
  virtual void OnEnterMove() {}
  virtual void OnLeaveMove() {}
  /// A strike that landed on the survivor.
  virtual void OnStrike() {}
  /// One step of the state machine.
  void Step();

  void Start() override { InitFSM(); }
  void Update() override;
  void OnDestroy() override;

  WalkerTraits traits;

 private:
  /// Hit colliders lead bullets back to this enemy; a skeletal zombie links every collider below it.
  void LinkHitColliders();

  int completeListener_ = 0;
};

}  // namespace holdout
