#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/curve_flight.h"
#include "zombies/animator_enemy.h"

namespace holdout {

class Template;

/// The zombie hung under a balloon: it floats in from beyond the view on curves to a survivor's
/// marker, circles above it dropping gas bottles, and falls when its balloon or rope is shot.
class ZombieFloater final : public AnimatorEnemy, public CurveFlight {
 public:
  class MoveState;
  class AttState;
  class HitState;
  class FloaterDeathState;

  static void Describe(Schema<ZombieFloater>& schema);

  ZombieFloater();
  ~ZombieFloater() override;

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  bool SpecialCheck(EnemyPart part, float damage) override;
  void GetHitByPhysics(float power) override;

  void Attack() override;
  void AnimationTrigger() { Attack(); }

  Ref<Node> SelfBody;
  Ref<Node> _Ragdoll;  // NOLINT(bugprone-reserved-identifier): the name templates give it
  std::shared_ptr<Template> ThrowObj;
  Ref<Node> ThrowPos;
  std::string HeadDeathName = "die1";
  std::string NormalDeathName = "die1";
  std::string FallName = "fall";
  std::string LandName = "land";
  Ref<Node> Balloon;
  Ref<Node> Rope;
  float patrolWidth = 0;
  float patrolHeight = 0;
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<AttState> attState;
  std::unique_ptr<HitState> hitState;
  std::unique_ptr<FloaterDeathState> floaterDeath;
  std::unique_ptr<IdleState> idleState;

 protected:
  void Step() override;

 private:
  void RandomStartPos();
  /// The first survivor's marker, the target of every curve.
  EnemyAttackPoint* FindTarget();
  /// Samples the curve over the three points; a speed that is zero or not finite plans none.
  void PlanCurve(float density, int firstIndex);
  void ReactToHit();
  void EnableBallonAndRope(bool enabled);
  Vec3 WeightOf(const EnemyAttackPoint& target) const;

  friend class MoveState;
  friend class AttState;
  friend class HitState;
  friend class FloaterDeathState;
};

/// Flies the approach curves to the target's weight point.
class ZombieFloater::MoveState : public FSMState {
 public:
  explicit MoveState(ZombieFloater* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;
  void FindWay();

  ZombieFloater* target;
};

/// Circles above the target in arcs, alternately high and low.
class ZombieFloater::AttState : public FSMState {
 public:
  explicit AttState(ZombieFloater* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;
  void FindWay();

  ZombieFloater* target;
  bool isHigh = false;
};

/// Hangs still while a heavy push plays out.
class ZombieFloater::HitState : public FSMState {
 public:
  explicit HitState(ZombieFloater* owner);
  void DoBeforeLeaving() override;
  void DoUpdate() override;

  ZombieFloater* target;
};

/// Falls when the balloon went, or drifts on and rises away.
class ZombieFloater::FloaterDeathState : public FSMState {
 public:
  explicit FloaterDeathState(ZombieFloater* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override;

  ZombieFloater* target;
  Vec3 speed{0, 0, 0};
  Vec3 ac{0, 0, 0};
  bool startMove = false;
};

/// The floater's clip events.
class ZombieFloaterListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieFloaterListener>& schema);

 private:
  void AnimationTrigger() {
    if (auto* floater = dynamic_cast<ZombieFloater*>(GetOwner())) floater->AnimationTrigger();
  }
};

}  // namespace holdout
