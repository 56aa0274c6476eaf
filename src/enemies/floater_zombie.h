#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "framework/fsn_system.h"

namespace holdout {

class Collider;
class SurvivorBase;
class Template;
struct TrackEntry;
struct ClipEvent;
template <class C>
class Schema;

/// A zombie hanging under a balloon: it floats on curves to the nearest survivor's head and hovers over
/// him in high and low swings, dropping a projectile at each attack event. A shot on the balloon or the
/// rope brings it down; any other death lets it drift away upwards.
class FloaterZombie final : public EnemyBase {
 public:
  class MoveState;
  class AttState;
  class DeathState;
  class IdleState;

  static void Describe(Schema<FloaterZombie>& schema);

  FloaterZombie();
  ~FloaterZombie() override;

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  bool SpecialCheck(EnemyPart part, float damage) override;
  /// The entry point: above the camera's view or right of it.
  void RandomStartPos();
  void InitFSM();
  void OnAnimationCompleted(const TrackEntry& entry);

  std::shared_ptr<Template> Bullet;
  Ref<Node> ShootPoint;
  Ref<Node> Ballon;
  /// The balloon and rope it hangs from, which a balloon or rope hit takes away.
  Ref<Node> Balloon;
  Ref<Node> Rope;
  Ref<Collider> collider;
  FSNSystem fsm;
  std::string HeadDeathName = "Death_Head";
  std::string NormalDeathName = "Death_Normal";
  std::string DownStartName = "Down";
  std::string DownName = "Down2";
  std::string DownEndName = "Down3";
  std::string LeaveWithoutHead = "Leave";
  std::string LeaveWithHead = "Leave2";
  std::string IdleName = "Walk";
  std::string MoveName = "Walk";
  std::string AttName = "Attack";
  std::string AttackEventName = "Event_Att";
  Ref<SurvivorBase> _hitTarget;
  float patrolWidth = 5.633803f;
  float patrolHeight = 2.8169014f;
  Vec3 b_firstPoint{0, 0, 0};
  Vec3 b_secondPoint{0, 0, 0};
  Vec3 b_thirdPoint{0, 0, 0};
  std::vector<Vec3> b_movePoints;
  int b_pointCount = 0;
  int b_index = 0;
  Vec3 b_prevPos{0, 0, 0};
  float b_fF = 0.02f;
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<AttState> attState;
  std::unique_ptr<DeathState> deathState;
  std::unique_ptr<IdleState> idleState;

 protected:
  void Start() override { InitFSM(); }
  void Update() override;
  void OnDestroy() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  friend class MoveState;
  friend class AttState;
  /// Plans the curve from the last end to `end`, `density` points per unit at speed 1, facing its way.
  void PlanCurve(Vec3 end, float density);
  /// Takes the next point of the curve, when there is one left.
  bool StepCurve();
  /// The head of the survivor aimed at, or the zombie's own place without one.
  Vec3 HeadOf(const SurvivorBase& survivor) const;
  /// The per-frame steps count frames: a paused game holds them.
  static bool Paused();

  int completeListener_ = 0;
};

}  // namespace holdout
