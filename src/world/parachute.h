#pragma once

#include <string>

#include "scene/ref.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class EnemyBase;
class SpriteMask;
class SpriteRenderer;
template <class C>
class Schema;

/// The canopy a zombie comes down under from a parachute start marker.
class Parachute final : public PropBase {
 public:
  static void Describe(Schema<Parachute>& schema);

  void SetOwner(EnemyBase* owner);
  /// Its mask and canopy draw orders around the zombie's count in its wave: 3 id + 1, 3 id, 3 id - 1.
  void SetMaskLayer(int id);
  /// Closes and goes 5 s later; it sinks on until then.
  void Land();
  Vec3 GetCatchPoint() const;

  Ref<Node> CatchPoint;
  float Speed = 1.8f;
  Ref<SpriteRenderer> clips;
  Ref<SpriteMask> Mask;
  std::string endName = "skipToEnd";

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<EnemyBase> _owner;
  Ref<Animator> animator;
  bool landed = false;
};

}  // namespace holdout
