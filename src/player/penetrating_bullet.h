#pragma once

#include "player/bullet_base.h"

namespace holdout {

/// A bullet that passes through enemies on a budget: each thing it meets costs some of it, and it ends
/// once the budget is spent. An enemy hit in the head is then passed through.
class PenetratingBullet : public BulletBase {
 public:
  static void Describe(Schema<PenetratingBullet>& schema);

  void Init(float speed, float damage, BulletType type, float headshotRate, float range) override;
  bool CheckTrigger(Vec3& pos) override;
  int EnemyCheckHit(Collider& collier, const RaycastHit& hit) override;
  void SendDamage(Node& currName, int partCount, const RaycastHit& hit) override;

 protected:
  /// What each thing met costs of the budget.
  struct Costs {
    int head = 1;
    int body = 2;
    int undefined = 2;
    int prop = 3;
    int world = 10000;
    /// What meeting anything but an enemy part costs: projectiles as props, the rest as the world.
    constexpr int Of(Met met) const { return met == Met::Prop || met == Met::Projectile ? prop : world; }
  };
  virtual const Costs& Cost() const = 0;
  virtual int StartBudget() const = 0;
  /// An enemy already hit in the head is flown through, and nothing behind it on this test is met.
  bool PassesThrough(const Collider& collider) const;
  /// A head takes the full head-shot rate whatever the enemy says of its head.
  float HeadDamage(const EnemyBase&) const override { return damage * headshotRate; }
};

/// The rifle bullet of the K98 and every shotgun pellet: three hit tests a frame, and a push that weakens
/// with the distance flown.
class K98Bullet final : public PenetratingBullet {
 public:
  static void Describe(Schema<K98Bullet>& schema);

  void SetPenetrateCount(int count) { penetrateCount = count; }

 protected:
  void Update() override;
  const Costs& Cost() const override;
  int StartBudget() const override { return 14; }
  float HitPower(float flown) const override;
  DamageType HitKind(float flown) const override;
};

/// The Mauser pistol's bullet: it passes through heads only.
class MauserBullet final : public PenetratingBullet {
 public:
  static void Describe(Schema<MauserBullet>& schema);

 protected:
  const Costs& Cost() const override;
  int StartBudget() const override { return 5; }
  DamageType HitKind(float) const override {
    return type == BulletType::Spas ? DamageType::physicsBullet : DamageType::buttle;
  }
};

}  // namespace holdout
