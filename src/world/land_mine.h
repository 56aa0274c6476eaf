#pragma once

#include "scene/ref.h"
#include "scene/routine.h"
#include "world/prop_base.h"
#include "world/prop_helpers.h"

namespace holdout {

class Collider;
class Node;
class Rigidbody;
template <class C>
class Schema;

/// What the two mines share: lights that come on a moment after they wake, and a blast when a
/// zombie's mine sensor steps in. Shots, blasts and taps do nothing to a mine.
class LandMineCore : public PropBase {
 public:
  static void Describe(Schema<LandMineCore>& schema);

  void Active() override;

  Ref<Node> LandMineSelf;
  Ref<Node> Explosion;
  float MaxPower = 10;
  Ref<Node> Light;
  Ref<Node> BigLight;

 protected:
  void SetUp(float damage);
  /// Whether the mine may go off now.
  virtual bool Armed() const { return true; }
  void OnTriggerEnter(Collider& collision) override;
  float shake = 1.2f;
  bool reachesProps = true;

 private:
  Routine ShowLight();
  void SetLights(bool shown);
};

/// A mine dug into the road; the ice mine is its weaker kind.
class LandMine final : public LandMineCore {
 public:
  static void Describe(Schema<LandMine>& schema);

  bool isIce = false;

 protected:
  void Awake() override;
  void Start() override { Init(); }
};

/// A mine that a wave drops under a parachute; it arms once it lies on the ground.
class ParachuteLandMine final : public LandMineCore, public ParachuteDescent {
 public:
  static void Describe(Schema<ParachuteLandMine>& schema);

  void Init() override;
  bool CheckLand() const { return ParachuteDescent::CheckLand(kRayLength); }
  void Land();

 protected:
  void Awake() override;
  void Update() override;
  bool Armed() const override { return hasLand; }

 private:
  static constexpr float kRayLength = 1.5f;
  Ref<Rigidbody> rd2D;
  float startGS = 1;
  Ref<Collider> col2D;
};

}  // namespace holdout
