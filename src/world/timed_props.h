#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/animator_listener.h"
#include "scene/ref.h"
#include "scene/routine.h"
#include "world/prop_base.h"

namespace holdout {

class Animator;
class Collider;
class Node;
template <class C>
class Schema;

/// A rope collider's link to the prop it holds up. A rope is named by its number and "Rope".
class Rope final : public Component {
 public:
  static void Describe(Schema<Rope>& schema);

  /// The number in a rope's name; nothing when the name holds none.
  static std::optional<int> NumberOf(std::string_view name);

  Ref<PropBase> Owner;
};

/// A charge that goes off three seconds after it wakes: its blast sets off another prop and throws
/// the loose props and debris around it, but hurts no zombie itself.
class Dynamite final : public PropBase {
 public:
  static void Describe(Schema<Dynamite>& schema);

  void Active() override;
  /// The fuse clip's blast event.
  void DynamiteActive();

  Ref<Node> Explore;
  Ref<Node> DynamiteSelf;
  Ref<PropBase> PropActOn;
  float MaxPower = 10;
  std::string OnName = "on";

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  Ref<Animator> animator;
};

/// Relays the fuse clip's blast event.
class DynamiteListener final : public AnimatorListener<Dynamite> {
 public:
  static void Describe(Schema<DynamiteListener>& schema);
  void DynamiteActive() {
    if (Dynamite* charge = GetOwner()) charge->DynamiteActive();
  }
};

/// Barrels hung on ropes over the road: a shot on a rope lets them drop on the zombies below.
class Cask final : public PropBase {
 public:
  static void Describe(Schema<Cask>& schema);

  using PropBase::GetHit;
  /// The rope shot: it and every rope before it are cut.
  void GetHit(int index, DamageType type) override;
  void Active() override;

  std::vector<Ref<Node>> Ropes;
  Ref<Node> DownPar;
  Ref<Animator> Anima;
  Ref<Node> Barrels;
  Ref<Node> FlowPoint;
  Ref<Node> Hook;

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  Routine Flow();
};

/// A board barrier that bursts when the survivors' vehicle runs into it, and that another prop can
/// blow apart into flying wood.
class Plank final : public PropBase {
 public:
  static void Describe(Schema<Plank>& schema);

  void Active() override;
  void CreateFragment(int count, float r);

  std::vector<Ref<Node>> Lights;
  Ref<Node> Clip;
  std::vector<Ref<Node>> HideGO;
  bool isActiveSelf = true;

 protected:
  void Awake() override;
  void Start() override {
    if (isActiveSelf) Init();
  }
  void OnTriggerEnter(Collider& collision) override;

 private:
  std::vector<Ref<Node>> Parts;
};

}  // namespace holdout
