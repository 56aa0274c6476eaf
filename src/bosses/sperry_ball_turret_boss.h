#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_base.h"
#include "framework/animator_listener.h"
#include "framework/fsm_state.h"
#include "framework/fsn_system.h"

namespace holdout {

class Animator;
class Collider;
class SpriteRenderer;
class Template;
struct Sprite;

/// The turret's skills.
enum class SperryBallTurretBossAttackType { Shoot = 0, Missile = 1, FallBomb = 2 };

/// The ball turret: a gun ball hanging over the road that, once it has come down, takes turns at the
/// survivors' vehicle with a steering missile and a falling bomb, and twice, as it weakens, raises its
/// shield and slides out firing both guns. It never walks; its death breaks it apart and counts at
/// once, without ending the level's spawning.
class SperryBallTurretBoss final : public EnemyBase {
 public:
  class MoveState;
  class DeathState;

  static void Describe(Schema<SperryBallTurretBoss>& schema);

  SperryBallTurretBoss();
  ~SperryBallTurretBoss() override;

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using EnemyBase::Init;
  /// The bars keep the template's sorting.
  void SetHPBarlayer() override {}
  void PlayBeHitSound(Vec3) override {}
  void RemoveAllCollider() override;
  void OnDeath() override;
  void ShieldGetHit(float damage) override;
  void ShieldPhysics() override;
  void AddParticles(EnemyPart, Vec3, Vec3, int) override {}

  // Clip events.
  void StartOver();
  void Attack(SperryBallTurretBossAttackType type);
  void SkillEnd(SperryBallTurretBossAttackType type);
  void Unflash();
  void PlayMoveSound();
  void DecouplePrimaryEnd();
  /// The turret has no facing to turn.
  void Turn() {}

  /// The shield comes up full for a sweep.
  void ResumeSheild();

  Ref<Animator> animator;
  Ref<Collider> BodyCollider;
  Ref<Collider> MissileCollider;
  FSNSystem fsm;
  std::string FallSkillName = "fallSkill";
  std::string ShootName = "shoot";
  std::string MissileName = "missileSkill";
  std::string BigHitName = "hit";
  std::unique_ptr<MoveState> moveState;
  std::unique_ptr<DeathState> deathState;
  Vec3 prevPoint{0, 0, 0};
  Ref<Node> ShootPoint1;
  Ref<Node> FireFlash1;
  Ref<Node> FireShell1;
  Ref<Node> FireShellTarget1;
  Ref<Node> ShootPoint2;
  Ref<Node> FireFlash2;
  Ref<Node> FireShell2;
  Ref<Node> FireShellTarget2;
  std::vector<std::shared_ptr<Sprite>> FlashTex;
  std::vector<Ref<Node>> MissileShootPoint;
  Ref<Node> DropBombPoint;
  std::shared_ptr<Template> MissileTemplate;
  std::shared_ptr<Template> BombTemplate;
  std::shared_ptr<Template> BulletTemplate;
  std::shared_ptr<Template> ShellTemplate;
  float ShootDamageRate = 0.25f;
  float MissileDamageRate = 1;
  float BombDamageRate = 1.5f;
  Ref<SpriteRenderer> ShieldInner;
  Ref<SpriteRenderer> ShieldOuter;
  float ShieldInnerMax = 0;
  float ShieldInnerLow = 0;
  float ShieldOuterLow = 0;
  float ShieldOuterMax = 0;
  Ref<Node> Ball;
  Ref<Node> Hangger;
  Vec3 BallStartPoint{0, 0, 0};
  Vec3 HanggerStartPoint{0, 0, 0};
  Ref<Node> MoveOverPoint;
  bool shootMoveBack = false;
  float shoot_acc = 0;
  float shoot_maxSpeed = 0;
  float shoot_currSpeed = 0;
  bool isShiedAlphaAdd = false;
  std::vector<Ref<Node>> Parts;
  Ref<Node> FallSmokes;
  std::vector<Ref<Node>> FollowSmokes;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Gun {
    Node* muzzle;
    Node* flash;
    Node* shell;
    Node* shellTarget;
  };
  Gun GunOf(int number) const;
  /// Where the missile and the bomb aim: the vehicle at the turret's strike marker.
  bool TargetCar(Vec3& car) const;
  void Shoot();
  void FireGun(const Gun& gun, bool withSound);
  void CreateShell(const Gun& gun);
  void FlashFireImagePlay(const Gun& gun);
  void HideFlashes();
  void Missile();
  void DropBomb();
  void ShootMove();
  void SheildUpdate();
  /// The smokes, and each piece flung off the wreck.
  void BreakApart();
  void PlayAt(std::string_view name, const Vec3& at, float volume = 1, float pitch = 1);
  Node* AnimatorNode() const;

  float removalDelay_ = 0;
  bool brokenApart_ = false;
};

/// Waits out the skill timer, then runs the skill in turn; a sweep moves the ball every frame.
class SperryBallTurretBoss::MoveState final : public FSMState {
 public:
  explicit MoveState(SperryBallTurretBoss* owner);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;
  /// Chooses the next skill and the wait before it.
  void SkillEnd();

  SperryBallTurretBoss* target;
  SperryBallTurretBossAttackType currAttackType = SperryBallTurretBossAttackType::Missile;
  bool isAttacking = false;
  int shootSkillCount = 0;
  bool isWaitting = false;

 private:
  bool entered_ = false;
};

/// The wreck: it does nothing further.
class SperryBallTurretBoss::DeathState final : public FSMState {
 public:
  explicit DeathState(SperryBallTurretBoss* owner);
  void DoBeforeEntering() override;
  void DoUpdate() override {}

  SperryBallTurretBoss* target;
  bool isBurning = false;
};

/// Passes the turret's clip events on to it.
class SperryBallTurretBossListener final : public AnimatorListener<SperryBallTurretBoss> {
 public:
  static void Describe(Schema<SperryBallTurretBossListener>& schema);

 private:
  template <void (SperryBallTurretBoss::*Method)()>
  void Relay() {
    if (SperryBallTurretBoss* owner = GetOwner()) (owner->*Method)();
  }
  template <SperryBallTurretBossAttackType Type>
  void AttackEvent() {
    if (SperryBallTurretBoss* owner = GetOwner()) owner->Attack(Type);
  }
  template <SperryBallTurretBossAttackType Type>
  void EndEvent() {
    if (SperryBallTurretBoss* owner = GetOwner()) owner->SkillEnd(Type);
  }
  void Nothing() {}
};

}  // namespace holdout
