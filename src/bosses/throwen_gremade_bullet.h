#pragma once

#include <vector>

#include "player/bullet_base.h"

namespace holdout {

class SpriteRenderer;

/// A grenade round: in flight it resolves its hits as a plain bullet does, and hurts a survivor's hit
/// box it touches. Nothing in the game fires one yet.
class ThrowenGremadeBullet final : public BulletBase {
 public:
  static void Describe(Schema<ThrowenGremadeBullet>& schema);

  void InitThrowenGremade(float attackRange, float damageRate);

  std::vector<Ref<SpriteRenderer>> Clipes;
  Ref<Node> SmoothPar;
  float attackRange = 0;
  float damageRate = 0;
  bool isActive = false;

 protected:
  void Update() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace holdout
