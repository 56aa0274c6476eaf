#pragma once

#include <vector>

#include "zombies/animator_enemy.h"

namespace holdout {

class GhostSprite;
class SpriteRenderer;

/// A see-through bomber that flies straight at the first survivor's marker, through everything, and
/// blows up on the survivor it touches. Shot down, it fades away.
class ZombieBoomer final : public AnimatorEnemy {
 public:
  class MoveState;

  static void Describe(Schema<ZombieBoomer>& schema);

  ZombieBoomer();
  ~ZombieBoomer() override;

  void Init(const ItemData& data, const EnemyData& enemyData, bool needMove, int typeSet,
            int baseOrderCount) override;
  using AnimatorEnemy::Init;
  void HitCheck() override;

  Vec3 moveTargetDirect{0, 0, 0};
  Ref<GhostSprite> ghost;
  float alphaOutSpeed = 0.3f;
  float startAlpha = 0.65f;
  std::vector<Ref<SpriteRenderer>> clips;
  std::vector<Ref<Node>> Flames;
  Ref<Node> Boomer;
  std::unique_ptr<MoveState> moveState;

 protected:
  void Step() override;
  void DeathReaction(float& delay) override;
  void DeathStep() override;
  void OnTriggerEnter(Collider& collision) override;
};

/// Flies on its line, laying an after-image behind.
class ZombieBoomer::MoveState : public FSMState {
 public:
  MoveState(ZombieBoomer* owner, float speed);
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void DoUpdate() override;

  ZombieBoomer* target;
  float speed = 0;
  float ghostTimer = 0;
  float ghostInvoke = 0.05f;
};

/// The bomber's clip events.
class ZombieBoomerListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieBoomerListener>& schema);
};

}  // namespace holdout
